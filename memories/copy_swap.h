// Copy and Swap between the current VFO row, memory channel and extended memory.
#pragma once

#include "radio/frame_state.h"

enum RecordKind { RECORD_VFO = 0, RECORD_MEM = 1, RECORD_EXM = 2 };

// Copy (mode 0) or Swap (mode 1), then sent to the radio.
void copy_swap_dialog(int mode);
// The record of a RecordKind now current; nullptr when the radio is on a VFO or memory channel
// the PC side has no row for.
ExMemEntry* record_for_kind(int kind);
