// The screen frames below the menu bar: which are shown, the junction lines where two meet,
// "Menu Bar Only" and the redraw of the radio frames after a radio update.
#pragma once

// 1 = the frame is shown. Changed only by the frame functions and close_all_frames.
struct FrameFlags {
    int status, memory, quicklog, exmem;
};
extern FrameFlags frame_flags;

// At the cursor, in the current attribute: a left tee, 78 horizontal lines, a right tee.
void junction_line();
// The status frame's joins with the frame below it and its settings separators (high intensity).
void status_frame_joints();
// "Menu Bar Only": clears rows 3-25 and the status frame's top corners; all frames hidden.
void close_all_frames(int open);
// Redraws the contents of the shown radio frames (not the QuickLog frame).
void redraw_frames();
