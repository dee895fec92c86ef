// The QuickLog frame's panel: the labels of the entry and its twelve fields (screen positions).
#pragma once

#include "panel/packet.h"

extern Packet quicklog_panel;

// Ends the editing on Enter when the walk has wrapped round to the first field.
int quicklog_panel_hook();
