// The Extended Memory Frame on rows 20 to 22 and the commands that work in it.
#pragma once

// Loads the current entry into the view and draws the frame's contents.
void exmem_show();
// With 1 opens the frame if it is not shown; with either value draws the view as it is.
void exmem_frame_show(int open);
// "Edit ExMem Entry": edits the view in the frame; Up, Down and an index typed with Enter move
// to another entry. The view is stored when the editor ends.
void exmem_edit();
// The frame's key hook: stores the view and moves on Up, Down and Enter in the index field.
int exmem_edit_hook();
// "Clear ExMem List": every entry := the current one, shown entry by entry.
void exmem_clear_list();
