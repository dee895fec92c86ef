// The fixed-width field editor.
#pragma once

#include <cstdint>

constexpr int EDIT_MAX = 79;  // widest field

extern char edit_buffer[EDIT_MAX + 1];
extern char edit_mask[EDIT_MAX + 1];
extern char plain_mask[EDIT_MAX + 1];
extern int edit_col, edit_row;  // screen position of the field (or highlighted menu item)
extern int edit_cursor;         // offset of the cursor in the buffer
extern char fill_char;
extern uint8_t hex_positions[EDIT_MAX + 1];  // offsets of hex digits, ended by 0xFF
extern uint8_t hex_bytes[(EDIT_MAX + 1) / 2];

// Edits the loaded buffer at (column, row): 1 when a terminating key was handled,
// 0 when the field has no editable position.
int field_edit(char fill, int column, int row);
void edit_load(const char* text, const char* mask);
void edit_store();
void hex_pack();
void hex_unpack();
