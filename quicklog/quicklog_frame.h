// The QuickLog frame on rows 9 to 15 and the Log menu's commands that fill and edit its entry.
#pragma once

// With 1 opens the frame if it is not shown (over the top of the Memory Channel Frame when that
// is shown); with either value draws the entry.
void quicklog_frame_show(int open);
// "Update Log Entry": date and both times from the clock, frequency and mode from the RX line.
void log_entry_update();
// "Modify Log Entry": edits the entry field by field until Enter wraps round or Esc Esc.
void log_entry_modify();
// "Create Log Entry": an update, everything typed by hand blanked, then the edit.
void log_entry_create();
