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

// Waits for one key while the clock keeps running; the screen is shown first.
KeyCode read_key();
// The same, waiting at most ms milliseconds: KEY_NONE (last_key unchanged) when none came.
KeyCode read_key_within(int ms);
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

// Resets the key, cursor and highlight state (program start, tests).
void keyboard_reset();
