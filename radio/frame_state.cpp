// The PC-side radio values; the model's start values are loaded into them at start-up.
#include "radio/frame_state.h"

StatusFrameState status_frame_state;
ExMemEntry memory_table[MEMORY_TABLE_CAPACITY];
