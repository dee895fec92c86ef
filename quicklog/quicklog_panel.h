// The QuickLog frame's panel: the labels of the entry and its twelve fields (screen positions).
#pragma once

#include "panel/packet.h"

extern Packet quicklog_panel;
// The mode names its mode field chooses from, the model's.
extern MenuItems quicklog_mode_items;

// Ends the editing on Enter when the walk has wrapped round to the first field.
int quicklog_panel_hook();
