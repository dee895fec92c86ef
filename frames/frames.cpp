/*
 * Draws and clears the screen through cursor and window calls, and redraws the installed frames
 * whose shown flag is set.
 */
#include "frames/frames.h"

#include "platform/screen.h"

FrameFlags frame_flags{};

namespace {

std::span<const FrameRedraw> redrawn;

}  // namespace

void junction_line() {
    screen_putc(TEE_LEFT);
    for (int i = 0; i < SCREEN_COLS - 2; ++i) screen_putc(LINE_HORIZONTAL);
    screen_putc(TEE_RIGHT);
}

void close_all_frames(int /*open*/) {
    for (int col : {1, SCREEN_COLS}) {
        screen_goto(col, 2);
        screen_putc(' ');
    }
    // The clear is confined to this window, which leaves row 1 alone.
    screen_window(1, 3, SCREEN_COLS, SCREEN_ROWS);
    screen_clear();
    screen_window(1, 1, SCREEN_COLS, SCREEN_ROWS);
    frame_flags = {};
}

// Keeps a view, not a copy: the array must outlive the later redraws.
void frames_redraw_install(std::span<const FrameRedraw> frames) {
    redrawn = frames;
}

void redraw_frames() {
    for (const FrameRedraw& frame : redrawn)
        if (frame_flags.*frame.shown) frame.show(0);
}
