// What the radio model gives the extended memories: its start entries and the content of the
// Extended Memory Frame. The model library defines these names.
#pragma once

#include "panel/packet.h"
#include "radio/frame_state.h"

// Entry 0 and the frame's view at start-up.
extern const ExMemEntry EXMEM_GREETING;
// Entries 1 to 99 at start-up: an empty entry.
extern const ExMemEntry EXMEM_EMPTY_ENTRY;

// The Extended Memory Frame's content at (1, 1): the "EM" label and the fields over exmem_view
// (index digits, then the record's fields), with exmem_edit_hook as its key hook.
extern Packet exmem_panel;
