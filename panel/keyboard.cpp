/*
 * Reads keys while the clock and background work go on, and looks after the cursor's visibility,
 * the highlight attribute and a notice on the bottom row. Real key reads go through
 * read_key_within, which also removes the notice; edit_read_key adds the Alt and double Esc rules
 * on top, remembering the raw key in prev_key between calls.
 */
#include "panel/keyboard.h"

#include <cstdint>

#include "panel/clock.h"
#include "panel/field.h"
#include "platform/console.h"
#include "platform/screen.h"

KeyCode last_key = 0;
KeyCode prev_key = 0;
int16_t cursor_depth = 0;
uint8_t highlight_attr = 0x70;
bool highlight_on = false;

namespace {

CursorShape saved_shape{0, 0};
KeyIdleWork idle_work = nullptr;
int64_t key_at_ms = 0;

constexpr uint8_t ATTR_NOTICE = 0x4F;  // white on red
bool notice_shown = false;
uint8_t notice_under[SCREEN_COLS * 2];

void notice_end() {
    if (!notice_shown) return;
    notice_shown = false;
    screen_restore_rect(1, SCREEN_ROWS, SCREEN_COLS, SCREEN_ROWS, notice_under);
}
uint8_t highlight_saved = 0x0F;

}  // namespace

// Calls nest: only the outermost saves the shape, and only the cursor_show that brings the depth
// back to 0 restores it, so the two must be paired.
void cursor_hide() {
    if (cursor_depth == 0) {
        saved_shape = screen_cursor_shape();
        screen_set_cursor_shape({static_cast<uint8_t>(CURSOR_HIDDEN_BIT), saved_shape.end});
    }
    ++cursor_depth;
}

void cursor_show() {
    if (--cursor_depth == 0) screen_set_cursor_shape(saved_shape);
}

void cursor_reset() {
    // A depth of 1 makes the single cursor_show below restore the shape, however deep the nesting
    // was.
    cursor_depth = 1;
    cursor_show();
}

// There is one saved attribute, so this does not nest: a second begin before the end would save
// the highlight itself.
void highlight_begin() {
    highlight_saved = screen_info().attr;
    screen_set_attr(highlight_attr);
    highlight_on = true;
}

void highlight_end() {
    screen_set_attr(highlight_saved);
    highlight_on = false;
}

void set_highlight_attr(uint8_t a) { highlight_attr = a; }

void key_idle_work_install(KeyIdleWork work) { idle_work = work; }

KeyCode read_key() { return read_key_within(-1); }

KeyCode read_key_within(int ms) {
    const int64_t until = console().now_ms() + ms;
    for (;;) {
        const bool more = idle_work && !console().key_waiting() && idle_work();
        clock_present();
        // 0 comes straight back for more idle work, -1 waits with no limit. A time limit shortens
        // this: with 100 ms left and the clock due in 40, it waits 40, then loops for the rest.
        int wait_ms = more ? 0 : clock_poll();
        if (ms >= 0) {
            const int64_t left = until - console().now_ms();
            if (left <= 0) return KEY_NONE;
            if (wait_ms < 0 || wait_ms > left) wait_ms = static_cast<int>(left);
        }
        KeyCode key = console().wait_key(wait_ms);
        if (key != KEY_NONE) {
            key_at_ms = console().now_ms();
            // Done before returning, so that whatever the caller draws next lands on the restored
            // row.
            notice_end();
            return last_key = key;
        }
    }
}

int64_t key_idle_ms() { return console().now_ms() - key_at_ms; }

KeyCode edit_read_key() {
    screen_goto(edit_col + edit_cursor, edit_row);
    // After Alt+F returned 'F', this call gives Enter without reading; prev_key then holds 13, so
    // the following call reads again.
    KeyCode key = is_alt_key(prev_key) ? KeyCode{13} : read_key();
    // prev_key becomes KEY_ABORT, so a third Esc counts as a first one again.
    if (key == 27 && prev_key == 27) key = KEY_ABORT;
    prev_key = key;
    return last_key = alt_key_char(key);
}

void key_notice_show(const char* text) {
    // An older notice goes first, or its text would be saved as the row beneath.
    notice_end();
    screen_save_rect(1, SCREEN_ROWS, SCREEN_COLS, SCREEN_ROWS, notice_under);
    notice_shown = true;
    const ScreenInfo before = screen_info();
    screen_window(1, 1, SCREEN_COLS, SCREEN_ROWS);
    screen_set_attr(ATTR_NOTICE);
    screen_goto(1, SCREEN_ROWS);
    screen_printf("%-*.*s", SCREEN_COLS, SCREEN_COLS, text);
    // The window comes back before the cursor, whose position is counted within it.
    screen_window(before.left, before.top, before.right, before.bottom);
    screen_goto(before.col, before.row);
    screen_set_attr(before.attr);
}

bool key_waiting() {
    console().present();
    return console().key_waiting();
}

bool is_alt_key(KeyCode key) { return alt_key_char(key) != key; }

KeyCode alt_key_char(KeyCode key) {
    for (int i = 0; i < 26; ++i)
        if (K_ALT_LETTER[i] == key) return static_cast<KeyCode>('A' + i);
    for (int i = 0; i < 10; ++i)
        if (K_ALT_DIGIT[i] == key) return static_cast<KeyCode>('0' + i);
    return key;
}

KeyCode upcase_key(KeyCode key) {
    return key >= 'a' && key <= 'z' ? static_cast<KeyCode>(key - 'a' + 'A') : key;
}

bool key_is_digit(KeyCode key) { return key >= '0' && key <= '9'; }

bool key_is_hex_digit(KeyCode key) {
    return key_is_digit(key) || (key >= 'A' && key <= 'F') || (key >= 'a' && key <= 'f');
}

bool key_is_printable(KeyCode key) { return key >= 32 && key <= 126; }

// Only forgets state and draws nothing: a notice still showing is not taken off the screen, and
// the installed idle work stays.
void keyboard_reset() {
    last_key = prev_key = 0;
    cursor_depth = 0;
    saved_shape = {0, 0};
    highlight_attr = 0x70;
    highlight_saved = 0x0F;
    highlight_on = false;
    notice_shown = false;
}
