// Step-Tune, Copy and Swap, and the image update commands of the Radio menu.
#pragma once

#include "radio/frame_state.h"

// 1 = Automatic Update (the editors send after every field), 0 = Delayed Update (at the end).
extern int auto_update;

enum RecordKind { RECORD_VFO = 0, RECORD_MEM = 1, RECORD_EXM = 2 };

void step_tune();
// One step up (0) or down (1) and the redisplay of what it changed.
void step_once(int down);
// Discards the keys that are waiting.
void keyboard_flush();

// Copy (mode 0) or Swap (mode 1) between the current VFO row, memory channel and ExMem.
void copy_swap_dialog(int mode);
// The record of a RecordKind now current; nullptr when the radio is on a VFO or memory channel
// the PC side has no row for.
ExMemEntry* record_for_kind(int kind);

void image_to_radio_update();
void radio_to_image_update();
void automatic_update();
void delayed_update();
