/*
 * Keeps a text screen in one static array of character and attribute pairs, together with a
 * window, a cursor and a current attribute that all the functions share. Text passes byte by byte
 * through put_raw, which either moves the cursor or hands the byte to put_cell, and that wraps and
 * scrolls inside the window. Positions are stored as absolute 1-based values, while screen_goto
 * and screen_info translate to and from window coordinates. Rectangle copies and cell reads ignore
 * the window.
 */
#include "platform/screen.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

Cell cells[SCREEN_ROWS][SCREEN_COLS];
int win_left = 1, win_top = 1, win_right = SCREEN_COLS, win_bottom = SCREEN_ROWS;
int cur_col = 1, cur_row = 1;  // absolute; cur_col may be win_right + 1 (wrap pending)
uint8_t attr = ATTR_NORMAL_DEFAULT;
uint8_t normal_attr = ATTR_NORMAL_DEFAULT;
CursorShape cursor_shape = {6, 7};

Cell& cell_at(int col, int row) { return cells[row - 1][col - 1]; }

// Copies from the top down, so each source row is read before it is overwritten. The freed bottom
// row takes the current attribute, and a window one row high is simply blanked.
void scroll_window_up() {
    for (int r = win_top; r < win_bottom; ++r)
        for (int c = win_left; c <= win_right; ++c) cell_at(c, r) = cell_at(c, r + 1);
    for (int c = win_left; c <= win_right; ++c) cell_at(c, win_bottom) = {' ', attr};
}

// The column stays as it is, so text needs CR as well as LF to start at the left edge.
void line_feed() {
    if (cur_row < win_bottom)
        ++cur_row;
    else
        scroll_window_up();
}

// Filling column 80 of a full-width window leaves cur_col at 81, so writing the bottom-right cell
// does not scroll until another cell follows.
void put_cell(uint8_t ch) {
    if (cur_col > win_right) {  // wrap deferred until something is written past the edge
        cur_col = win_left;
        line_feed();
    }
    cell_at(cur_col, cur_row) = {ch, attr};
    ++cur_col;
}

// As a console: CR, LF, BEL and BS act on the cursor; every other byte is a cell.
void put_raw(uint8_t ch) {
    switch (ch) {
        case '\r': cur_col = win_left; return;
        case '\n': line_feed(); return;
        case '\a': return;
        case '\b':
            // Erases nothing; with a wrap pending it steps back onto the cell just written.
            if (cur_col > win_left) --cur_col;
            return;
        default: break;
    }
    put_cell(ch);
}

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void screen_reset(uint8_t normal) {
    normal_attr = attr = normal;
    win_left = win_top = 1;
    win_right = SCREEN_COLS;
    win_bottom = SCREEN_ROWS;
    cur_col = cur_row = 1;
    cursor_shape = {6, 7};
    for (auto& row : cells)
        for (auto& c : row) c = {' ', normal};
}

// In a window spanning columns 10 to 20, col 11 gives 20 and is accepted, while col 12 gives 21
// and leaves the cursor alone.
void screen_goto(int col, int row) {
    int c = win_left + col - 1, r = win_top + row - 1;
    if (col < 1 || row < 1 || c > win_right || r > win_bottom) return;  // outside: ignored
    cur_col = c;
    cur_row = r;
}

void screen_write_n(const char* text, int n) {
    for (int i = 0; i < n && text[i]; ++i) put_raw(static_cast<uint8_t>(text[i]));
}

void screen_write(const char* text) {
    for (; *text; ++text) put_raw(static_cast<uint8_t>(*text));
}

void screen_write_cells(const char* text) {
    for (; *text; ++text) put_cell(static_cast<uint8_t>(*text));
}

void screen_putc(char ch) { put_raw(static_cast<uint8_t>(ch)); }

void screen_printf(const char* format, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, format);
    // Output beyond 511 bytes is cut off.
    vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    screen_write(buf);
}

void screen_clear() {
    for (int r = win_top; r <= win_bottom; ++r)
        for (int c = win_left; c <= win_right; ++c) cell_at(c, r) = {' ', attr};
    cur_col = win_left;
    cur_row = win_top;
}

void screen_clear_eol() {
    // With a wrap pending the loop does not run, so the full row stays intact.
    for (int c = cur_col; c <= win_right; ++c) cell_at(c, cur_row) = {' ', attr};
}

void screen_window(int left, int top, int right, int bottom) {
    left = clamp(left, 1, SCREEN_COLS);
    right = clamp(right, 1, SCREEN_COLS);
    top = clamp(top, 1, SCREEN_ROWS);
    bottom = clamp(bottom, 1, SCREEN_ROWS);
    // An inverted window leaves the old one and the cursor unchanged.
    if (left > right || top > bottom) return;
    win_left = left;
    win_top = top;
    win_right = right;
    win_bottom = bottom;
    cur_col = win_left;
    cur_row = win_top;
}

ScreenInfo screen_info() {
    // A pending wrap is reported as the last column, so going back there with screen_goto drops
    // the wrap.
    int col = (cur_col > win_right ? win_right : cur_col) - win_left + 1;
    return {win_left, win_top, win_right, win_bottom, attr, normal_attr, col, cur_row - win_top + 1};
}

// The buffer needs 2 * width * height bytes, off-screen cells included; those are stored as
// blanks.
void screen_save_rect(int left, int top, int right, int bottom, uint8_t* buffer) {
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            bool inside = c >= 1 && c <= SCREEN_COLS && r >= 1 && r <= SCREEN_ROWS;
            Cell cell = inside ? cell_at(c, r) : Cell{' ', normal_attr};
            *buffer++ = cell.ch;
            *buffer++ = cell.attr;
        }
}

void screen_restore_rect(int left, int top, int right, int bottom, const uint8_t* buffer) {
    // The buffer advances over off-screen cells too, keeping it in step with the layout
    // screen_save_rect writes.
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c, buffer += 2)
            if (c >= 1 && c <= SCREEN_COLS && r >= 1 && r <= SCREEN_ROWS)
                cell_at(c, r) = {buffer[0], buffer[1]};
}

void screen_set_attr(uint8_t a) { attr = a; }
// Bit 7, blink, comes from c as well: attribute 0x17 with c 0x8E becomes 0x9E.
void screen_set_fg(uint8_t c) { attr = (attr & 0x70) | (c & 0x8F); }
// Only the low three bits of c count, so 12 sets the same background as 4; blink and foreground
// stay.
void screen_set_bg(uint8_t c) { attr = (attr & 0x8F) | ((c << 4) & 0x70); }
void screen_high() { attr |= 0x08; }
void screen_low() { attr &= ~0x08; }
void screen_normal() { attr = normal_attr; }

CursorShape screen_cursor_shape() { return cursor_shape; }
void screen_set_cursor_shape(CursorShape shape) { cursor_shape = shape; }

const Cell& screen_cell(int col, int row) {
    // Positions off the screen yield the nearest edge cell.
    return cell_at(clamp(col, 1, SCREEN_COLS), clamp(row, 1, SCREEN_ROWS));
}

std::string screen_row_text(int row) {
    std::string s(SCREEN_COLS, ' ');
    for (int c = 1; c <= SCREEN_COLS; ++c) s[c - 1] = static_cast<char>(screen_cell(c, row).ch);
    return s;
}

bool screen_cursor_visible() { return !(cursor_shape.start & CURSOR_HIDDEN_BIT); }
int screen_cursor_col() { return cur_col > win_right ? win_right : cur_col; }
int screen_cursor_row() { return cur_row; }
