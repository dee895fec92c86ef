// The PC-side radio values; the model's start values are loaded into them at start-up.
#include "radio/frame_state.h"

int frames_editing = 0;
StatusFrameState status_frame_state;
ExMemEntry memory_table[MEMORY_TABLE_CAPACITY];
