// Cursor nesting, highlight, the two key readers and key classification.
#pragma once

#include <cstdint>

#include "platform/keycodes.h"

extern KeyCode last_key;  // the key that ended the last read, menu or edit
extern KeyCode prev_key;  // the raw key last returned by edit_read_key

void cursor_hide();
void cursor_show();
void cursor_reset();
extern int16_t cursor_depth;

extern uint8_t highlight_attr;
extern bool highlight_on;
void highlight_begin();
void highlight_end();
void set_highlight_attr(uint8_t a);

// Background work a key wait runs in its idle turns, before it waits and whenever the watch on
// the other inputs wakes it, never while a key is waiting. It returns true when more is waiting:
// the wait looks at the keyboard and comes back for it at once.
using KeyIdleWork = bool (*)();
void key_idle_work_install(KeyIdleWork work);  // nullptr: none

// Waits for one key while the clock keeps running; the screen is shown first.
KeyCode read_key();
// The same, waiting at most ms milliseconds: KEY_NONE (last_key unchanged) when none came.
KeyCode read_key_within(int ms);
// Milliseconds since read_key last returned a key (since the start before the first).
int64_t key_idle_ms();
// The reader of menus and fields: Alt+key gives the key then Enter, Esc Esc gives KEY_ABORT.
KeyCode edit_read_key();
// True when a key is waiting (shows the screen first, so a waiting program is up to date).
bool key_waiting();

bool is_alt_key(KeyCode key);
KeyCode alt_key_char(KeyCode key);
KeyCode upcase_key(KeyCode key);
bool key_is_digit(KeyCode key);
bool key_is_hex_digit(KeyCode key);
bool key_is_printable(KeyCode key);

// A line on the bottom row in the error colours until the next key, which puts the row back.
void key_notice_show(const char* text);

// Resets the key, cursor and highlight state (program start, tests).
void keyboard_reset();
