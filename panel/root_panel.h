// The empty panel at (1,1): prepared with PF_NOP it makes later packets use screen coordinates.
#pragma once

#include "panel/packet.h"

extern Packet root_panel;
