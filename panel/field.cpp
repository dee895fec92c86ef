/*
 * Edits one fixed-width field in a global buffer, with a mask that says which positions may
 * change. The caller loads text and mask with edit_load and then runs field_edit, which draws,
 * reads a key and calls the handler found for it until one returns nonzero. Accepting keys copy
 * the buffer into the packet through edit_store, while Esc reloads the packet's text. The hex
 * functions convert between digits in the same buffer and hex_bytes, leaving the characters
 * between the digits alone.
 */
#include "panel/field.h"

#include <cstring>

#include "panel/field_handlers.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/screen.h"

char edit_buffer[EDIT_MAX + 1];
char edit_mask[EDIT_MAX + 1];
char plain_mask[EDIT_MAX + 1];
int edit_col = 0, edit_row = 0;
int edit_cursor = 0;
char fill_char = ' ';
uint8_t hex_positions[EDIT_MAX + 1];
uint8_t hex_bytes[(EDIT_MAX + 1) / 2];

// The editor works on current_packet: its kind picks the keys, its text is what Esc
// restores and what the separator keys search, and edit_store writes into it.

namespace {

constexpr uint8_t EDIT_ATTR = 0x70;  // black on light grey while editing
constexpr char FIXED = '#';

int edit_length() {
    return static_cast<int>(std::strlen(edit_buffer));
}
// A mask shorter than the text leaves the remaining positions editable, since its padding is not
// FIXED.
bool editable(int i) {
    return edit_mask[i] != FIXED;
}

int first_editable() {
    for (int i = 0, n = edit_length(); i < n; ++i)
        if (editable(i)) return i;
    return -1;
}

// At most EDIT_MAX characters of src, the rest of dst terminators.
void copy_padded(char* dst, const char* src) {
    int i = 0;
    for (; src && i < EDIT_MAX && src[i]; ++i) dst[i] = src[i];
    // Clearing the whole tail removes what a longer earlier field left behind and guarantees a
    // terminator; a null src gives an empty string.
    std::memset(dst + i, 0, EDIT_MAX + 1 - i);
}

void cursor_prev() {
    for (int i = edit_cursor - 1; i >= 0; --i)
        if (editable(i)) {
            edit_cursor = i;
            return;
        }
}

void cursor_next() {
    for (int i = edit_cursor + 1, n = edit_length(); i < n; ++i)
        if (editable(i)) {
            edit_cursor = i;
            return;
        }
}

// On the last editable position cursor_next finds nowhere to go, so further typing overwrites that
// character.
void put_at_cursor(char c) {
    edit_buffer[edit_cursor] = c;
    cursor_next();
}

void fill_editable_from(int from) {
    for (int i = from, n = edit_length(); i < n; ++i)
        if (editable(i)) edit_buffer[i] = fill_char;
}

// ABCD with the cursor on B becomes ACD and a fill character, so the length stays the same. The
// mask is not consulted; that works because only P_USP binds the shifting keys, and its mask is
// all editable.
void delete_at_cursor() {
    int n = edit_length();
    std::memmove(edit_buffer + edit_cursor, edit_buffer + edit_cursor + 1, n - edit_cursor - 1);
    edit_buffer[n - 1] = fill_char;
}

// The first editable offset after the first c found in the field's text at or after
// `from`, or -1 when c is not there or the text ends first.
int find_char_after(char c, int from) {
    const char* text = current_packet->text;
    int n = edit_length();
    // The search reads the packet's text, not the buffer, so characters typed since loading are
    // not taken for separators.
    const void* hit = from < n ? std::memchr(text + from, c, n - from) : nullptr;
    if (!hit) return -1;
    for (int i = static_cast<int>(static_cast<const char*>(hit) - text) + 1; i < n; ++i)
        if (editable(i)) return i;
    return -1;
}

// A separator key moves to the group after the next such separator; past the last
// one it wraps round to the first group.
void separator_jump(KeyCode key) {
    char c = static_cast<char>(key & 0xFF);
    // In 14.250.00 with fixed dots, a dot typed at offset 0 moves to 3, the next to 7, and the one
    // after that back to 0. A key that is not in the text leaves the cursor where it is.
    int to = find_char_after(c, edit_cursor + 1);
    if (to < 0 && find_char_after(c, 0) >= 0) to = first_editable();
    if (to >= 0) edit_cursor = to;
}

int key_left() {
    cursor_prev();
    return 0;
}

int key_right() {
    cursor_next();
    return 0;
}

// A handler's 1 ends field_edit and its 0 keeps the loop going; last_key still tells the caller
// which key ended it.
int key_accept() {
    edit_store();
    return 1;
}

int key_undo() {
    copy_padded(edit_buffer, current_packet->text);
    return 1;
}

int key_clear() {
    fill_editable_from(0);
    // Cannot be -1 here, because field_edit returns before its key loop when no position is
    // editable.
    edit_cursor = first_editable();
    return 0;
}

int key_clear_to_end() {
    fill_editable_from(edit_cursor);
    return 0;
}

int key_ignore() {
    return 0;
}

int key_delete() {
    delete_at_cursor();
    return 0;
}

int key_backspace() {
    if (edit_cursor != 0) {
        cursor_prev();
        delete_at_cursor();
    }
    return 0;
}

int key_insert() {
    int n = edit_length();
    // The last character is pushed out to keep the width: ABCD with the cursor on B becomes A,
    // fill, B, C.
    std::memmove(edit_buffer + edit_cursor + 1, edit_buffer + edit_cursor, n - edit_cursor - 1);
    edit_buffer[edit_cursor] = fill_char;
    return 0;
}

int type_text() {
    if (key_is_printable(last_key) && editable(edit_cursor))
        put_at_cursor(static_cast<char>(last_key));
    return 0;
}

int type_digit() {
    if (key_is_digit(last_key))
        put_at_cursor(static_cast<char>(last_key));
    else
        separator_jump(last_key);
    return 0;
}

int type_hex() {
    if (key_is_hex_digit(last_key))
        put_at_cursor(static_cast<char>(upcase_key(last_key)));
    else
        separator_jump(last_key);
    return 0;
}

constexpr KeyBinding GENERAL_KEYS[] = {
    {K_LEFT, key_left},         {K_RIGHT, key_right},         {K_ENTER, key_accept},
    {K_UP, key_accept},         {K_DOWN, key_accept},         {K_CTRL_LEFT, key_accept},
    {K_CTRL_RIGHT, key_accept}, {KEY_ABORT, key_accept},      {K_HOME, key_accept},
    {K_PGUP, key_accept},       {K_PGDN, key_accept},         {K_ESC, key_undo},
    {K_CTRL_C, key_clear},      {K_CTRL_Y, key_clear_to_end}, {0, nullptr}};

constexpr KeyBinding TEXT_KEYS[] = {
    {K_DEL, key_delete}, {K_BACKSPACE, key_backspace}, {K_INS, key_insert}, {0, nullptr}};

// Bound to key_ignore so that these keys do not reach the typing handler, which would try them as
// separators.
constexpr KeyBinding NUMBER_KEYS[] = {
    {K_CTRL_D, key_ignore}, {K_TAB, key_ignore}, {K_DEL, key_ignore}, {0, nullptr}};

struct FieldKind {
    uint8_t kind;
    char fill;
    const KeyBinding* keys;  // looked up before GENERAL_KEYS
    KeyHandler typing;       // every other key
};

// P_RSP takes typed text but has no shifting keys, so its fixed characters stay in place.
constexpr FieldKind FIELD_KINDS[] = {
    {P_USP, ' ', TEXT_KEYS, type_text},   {P_RSP, ' ', nullptr, type_text},
    {P_FP, '0', NUMBER_KEYS, type_digit}, {P_NP, '0', NUMBER_KEYS, type_digit},
    {P_HP, '0', NUMBER_KEYS, type_hex},   {P_TP, '0', NUMBER_KEYS, key_ignore},
};

// Packets of other kinds get the general keys only.
constexpr FieldKind OTHER_KIND = {0, ' ', nullptr, key_ignore};

const FieldKind& field_kind(uint8_t kind) {
    for (const FieldKind& k : FIELD_KINDS)
        if (k.kind == kind) return k;
    return OTHER_KIND;
}

int hex_value(char c) {
    // Expects a hex digit. Setting bit 0x20 makes a letter lower case, so B and b both give 11.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Fills hex_positions with the offsets of the buffer's hex digits; returns their count.
int hex_list() {
    // For 1A 2B the offsets are 0, 1, 3, 4 and then the end mark 0xFF.
    int n = 0;
    for (int i = 0; edit_buffer[i]; ++i)
        if (key_is_hex_digit(static_cast<uint8_t>(edit_buffer[i])))
            hex_positions[n++] = static_cast<uint8_t>(i);
    hex_positions[n] = 0xFF;
    return n;
}

}  // namespace

char field_fill(uint8_t kind) {
    return field_kind(kind).fill;
}

void edit_draw(int col, int row) {
    cursor_hide();
    ScreenInfo before = screen_info();
    screen_goto(col, row);
    screen_write_cells(edit_buffer);
    screen_goto(before.col, before.row);
    cursor_show();
}

int field_edit(char fill, int column, int row) {
    fill_char = fill;
    edit_col = column;
    edit_row = row;
    edit_cursor = first_editable();
    if (edit_cursor < 0) {
        edit_cursor = 0;
        return 0;
    }
    const FieldKind& kind = field_kind(current_packet->kind);
    for (;;) {
        screen_set_attr(EDIT_ATTR);
        edit_draw(edit_col, edit_row);
        KeyCode key = edit_read_key();
        // The kind's own keys come first, so they can override a general key; the typing handler
        // gets only what neither table binds.
        KeyHandler handler = key_lookup(kind.keys, key);
        if (!handler) handler = key_lookup(GENERAL_KEYS, key);
        if (!handler) handler = kind.typing;
        if (int r = handler()) {
            // The last draw is in the normal attribute, to take the editing colour off the field.
            screen_normal();
            edit_draw(edit_col, edit_row);
            return r;
        }
    }
}

void edit_load(const char* text, const char* mask) {
    copy_padded(edit_buffer, text);
    copy_padded(edit_mask, mask);
}

void edit_store() {
    char* text = current_packet->edit;
    if (!text) return;
    // The stored text never grows: its present length limits the copy, and its own terminator
    // stays in place.
    int n = static_cast<int>(strnlen(text, EDIT_MAX));
    if (n > edit_length()) n = edit_length();  // the text was lengthened behind the editor
    std::memcpy(text, edit_buffer, n);
    // Cuts the buffer to what was stored, so the final draw shows the same text as the packet.
    edit_buffer[n] = '\0';
}

void hex_pack() {
    int n = hex_list();
    for (int i = 0; i < n; i += 2) {
        int high = hex_value(edit_buffer[hex_positions[i]]);
        // An odd last digit becomes the high half of its byte: 1A 2B 3 packs to 1A, 2B, 30.
        int low = i + 1 < n ? hex_value(edit_buffer[hex_positions[i + 1]]) : 0;
        hex_bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
}

// The buffer must already hold a hex digit at each place to fill, because hex_list finds the
// places by them: 00 00 with bytes 1A, 2B becomes 1A 2B.
void hex_unpack() {
    static const char DIGITS[] = "0123456789ABCDEF";
    int n = hex_list();
    for (int i = 0; i < n; ++i) {
        uint8_t byte = hex_bytes[i / 2];
        edit_buffer[hex_positions[i]] = DIGITS[i % 2 ? byte & 0x0F : byte >> 4];
    }
}
