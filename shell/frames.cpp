/*
 * Holds the flags that say which frames are shown, and draws what concerns more than one of them:
 * the lines where frames meet, the clearing of all, and the redraw of the radio frames that are
 * open. The flags steer both joints and redraw, so a frame has to set its flag before it relies on
 * either.
 */
#include "shell/frames.h"

#include "memories/exmem_frame.h"
#include "panel/keyboard.h"
#include "platform/screen.h"
#include "radio/memory_frame.h"
#include "radio/model.h"
#include "radio/status_frame.h"

FrameFlags frame_flags{};

namespace {

constexpr char LINE_HORIZONTAL = static_cast<char>(0xC4);
constexpr char LINE_VERTICAL = static_cast<char>(0xB3);
constexpr char TEE_LEFT = static_cast<char>(0xC3);
constexpr char TEE_RIGHT = static_cast<char>(0xB4);
constexpr char TEE_DOWN = static_cast<char>(0xC2);
constexpr char TEE_UP = static_cast<char>(0xC1);

constexpr int STATUS_SETTINGS_TOP = 6;  // the junction line above the settings rows
constexpr int STATUS_BOTTOM = 9;

void put_at(int col, int row, char ch) {
    screen_goto(col, row);
    screen_putc(ch);
}

}  // namespace

void junction_line() {
    screen_putc(TEE_LEFT);
    for (int i = 0; i < SCREEN_COLS - 2; ++i) screen_putc(LINE_HORIZONTAL);
    screen_putc(TEE_RIGHT);
}

void status_frame_joints() {
    if (!frame_flags.status) return;
    cursor_hide();
    // The attribute and cursor are put back at the end, so a caller can add the joints in the
    // middle of its own drawing.
    ScreenInfo saved = screen_info();
    screen_high();
    if (frame_flags.memory || frame_flags.quicklog) {
        screen_goto(1, STATUS_BOTTOM);
        junction_line();
    }
    for (const int* col = frame_model().status_separator_columns; *col != 0; ++col) {
        put_at(*col, STATUS_SETTINGS_TOP, TEE_DOWN);
        for (int row = STATUS_SETTINGS_TOP + 1; row < STATUS_BOTTOM; ++row)
            put_at(*col, row, LINE_VERTICAL);
        put_at(*col, STATUS_BOTTOM, TEE_UP);
    }
    screen_set_attr(saved.attr);
    screen_goto(saved.col, saved.row);
    cursor_show();
}

void close_all_frames(int /*open*/) {
    // Row 2 also carries the menu bar's line, so just its two end cells are blanked; the narrowed
    // window keeps screen_clear to row 3 and below.
    put_at(1, 2, ' ');
    put_at(SCREEN_COLS, 2, ' ');
    screen_window(1, 3, SCREEN_COLS, SCREEN_ROWS);
    screen_clear();
    screen_window(1, 1, SCREEN_COLS, SCREEN_ROWS);
    frame_flags = {};
}

void redraw_frames() {
    if (frame_flags.status) status_frame_show(0);
    if (frame_flags.memory) memory_frame_show(0);
    if (frame_flags.exmem) exmem_frame_show(0);
}
