// The Radio Status Frame: the PC-side radio values on rows 2 to 9, filled from the radio image.
#pragma once

#include "panel/packet.h"

// With 1 opens the frame if it is not shown; with either value draws its contents.
void status_frame_show(int open);
// The status frame's joins with the frame below it and its settings separators (high intensity).
void status_frame_joints();
// status_frame_state from the radio image; nothing while the link is offline.
void status_frame_refresh();
// The status frame values and the memory table from the radio image.
void refresh_from_image();
// memory_index, memory_digit and memory_row from the radio's current channel; the comment from
// its memory table entry (blank for a channel the table does not hold).
void status_memory_row_load();
// The offset field's text := the sign and magnitude of the TX field's frequency minus the RX
// field's, in the frequency layout, through the field editor's buffer.
void update_tx_offset(Packet* offset, Packet* tx, Packet* rx);
