// The screen frames below the menu bar: which are shown, the junction lines where two meet,
// "Menu Bar Only" and the redraw of the radio frames after a radio update.
#pragma once

#include <span>

// 1 = the frame is shown. Changed only by the frame functions and close_all_frames.
struct FrameFlags {
    int status, memory, quicklog, exmem;
};
extern FrameFlags frame_flags;

// Box characters of the frames (code page 437).
constexpr char LINE_HORIZONTAL = static_cast<char>(0xC4);
constexpr char LINE_VERTICAL = static_cast<char>(0xB3);
constexpr char TEE_LEFT = static_cast<char>(0xC3);
constexpr char TEE_RIGHT = static_cast<char>(0xB4);
constexpr char TEE_DOWN = static_cast<char>(0xC2);
constexpr char TEE_UP = static_cast<char>(0xC1);

// At the cursor, in the current attribute: a left tee, 78 horizontal lines, a right tee.
void junction_line();
// "Menu Bar Only": clears rows 3-25 and the status frame's top corners; all frames hidden.
void close_all_frames(int open);

// A frame that redraw_frames draws again while it is shown.
struct FrameRedraw {
    int FrameFlags::*shown;
    void (*show)(int open);
};
// The frames redraw_frames draws, in order; given by the application at start-up.
void frames_redraw_install(std::span<const FrameRedraw> frames);
// Redraws the contents of the shown radio frames (not the QuickLog frame).
void redraw_frames();
