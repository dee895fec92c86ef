// The push's comparisons of the radio's records, through the installed driver, with the frames'
// rows.
#pragma once

#include "radio/frame_state.h"

// The slot's frequency text differs from freq.
bool slot_freq_differs(SlotCode slot, const char* freq);
// The slot's frequency text, mode or tone differs from the row's.
bool slot_record_differs(SlotCode slot, const ExMemEntry& row);
