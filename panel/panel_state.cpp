/*
 * Copies the panel's globals and the screen's window, cursor and attribute when a scope is built,
 * and writes them back when it ends. Scopes nest, as each holds its own copy.
 */
#include "panel/panel_state.h"

#include <cstring>

#include "panel/field.h"
#include "panel/keyboard.h"
#include "panel/menu.h"
#include "panel/packet.h"
#include "platform/screen.h"

struct PanelStateScope::Saved {
    Packet* packet = current_packet;
    uint8_t col = origin_col, row = origin_row;
    // Only the pointers are kept: the packet and field list must outlive the scope, and changes
    // made inside them stay.
    int16_t index = field_index;
    Packet* const* fields = field_list;
    char buffer[EDIT_MAX + 1], mask[EDIT_MAX + 1], plain[EDIT_MAX + 1];
    int edit_col_ = edit_col, edit_row_ = edit_row, cursor = edit_cursor;
    char fill = fill_char;
    int selection = saved_selection;
    bool highlight = highlight_on;
    ScreenInfo screen = screen_info();
};

// Saved's initializers read the globals as it is built; the arrays have none, so they are copied
// here.
PanelStateScope::PanelStateScope() : saved_(std::make_unique<Saved>()) {
    std::memcpy(saved_->buffer, edit_buffer, sizeof edit_buffer);
    std::memcpy(saved_->mask, edit_mask, sizeof edit_mask);
    std::memcpy(saved_->plain, plain_mask, sizeof plain_mask);
}

PanelStateScope::~PanelStateScope() {
    const Saved& s = *saved_;
    current_packet = s.packet;
    origin_col = s.col;
    origin_row = s.row;
    field_index = s.index;
    field_list = s.fields;
    std::memcpy(edit_buffer, s.buffer, sizeof edit_buffer);
    std::memcpy(edit_mask, s.mask, sizeof edit_mask);
    std::memcpy(plain_mask, s.plain, sizeof plain_mask);
    edit_col = s.edit_col_;
    edit_row = s.edit_row_;
    edit_cursor = s.cursor;
    fill_char = s.fill;
    saved_selection = s.selection;
    highlight_on = s.highlight;
    // The window goes first because the saved cursor position is relative to it.
    screen_window(s.screen.left, s.screen.top, s.screen.right, s.screen.bottom);
    screen_goto(s.screen.col, s.screen.row);
    screen_set_attr(s.screen.attr);
}
