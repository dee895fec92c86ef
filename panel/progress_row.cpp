#include "panel/progress_row.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "panel/clock.h"

namespace {

// Runs write on the whole screen in the normal attribute, then puts the text window, the
// cursor and the attribute back.
template <typename Write>
void screen_aside(Write write) {
    const ScreenInfo before = screen_info();
    screen_window(1, 1, SCREEN_COLS, SCREEN_ROWS);
    screen_set_attr(before.normal_attr);
    write();
    screen_window(before.left, before.top, before.right, before.bottom);
    screen_goto(before.col, before.row);
    screen_set_attr(before.attr);
}

// The rows showing a text, outermost first.
std::vector<const ProgressRow*> shown;

}  // namespace

void ProgressRow::clear_all() {
    if (shown.empty()) return;
    screen_restore_rect(1, SCREEN_ROWS, SCREEN_COLS, SCREEN_ROWS, shown.front()->cells_);
}

ProgressRow::~ProgressRow() {
    if (!saved_) return;
    std::erase(shown, this);
    screen_restore_rect(1, SCREEN_ROWS, SCREEN_COLS, SCREEN_ROWS, cells_);
    clock_present();
}

void ProgressRow::show(const char* format, ...) {
    if (!saved_) {
        screen_save_rect(1, SCREEN_ROWS, SCREEN_COLS, SCREEN_ROWS, cells_);
        shown.push_back(this);
    }
    saved_ = true;
    char text[SCREEN_COLS + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    screen_aside([&text] {
        screen_goto(1, SCREEN_ROWS);
        screen_printf("%-*s", SCREEN_COLS, text);
    });
    clock_present();
}
