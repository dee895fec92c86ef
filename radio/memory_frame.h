// The Memory Channel Frame: the PC-side table of the radio's memory channels with comments.
#pragma once

// The Extended Memory Frame's top row, which the Memory Channel Frame's bottom row joins when
// the model shows ten channels.
constexpr int EXMEM_FRAME_TOP = 20;
// The frame's bottom row: one row below the model's channel rows.
int memory_frame_bottom();

// Frequencies and modes of the table from the radio image; nothing while offline.
void memory_table_refresh();
// With 1 opens the frame (and takes the area back from the QuickLog frame); with either value
// draws its contents and the channel arrows.
void memory_frame_show(int open);
// "Memory Channels": edits the table, then sends it to the radio.
void memory_channels_command();
// The memory panel's key hook: under Automatic Update sends the table after every field.
int memory_panel_hook();
