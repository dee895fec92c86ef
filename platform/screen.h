// The 80x25 text screen: code page 437 characters with attribute bytes, a text
// window, a cursor and the attribute arithmetic of a PC text console. Everything
// here touches only memory; a Console shows the cells on a real terminal.
#pragma once

#include <cstdint>
#include <string>

constexpr int SCREEN_COLS = 80;
constexpr int SCREEN_ROWS = 25;
constexpr uint8_t ATTR_NORMAL_DEFAULT = 0x07;

struct Cell {
    uint8_t ch;
    uint8_t attr;
    bool operator==(const Cell&) const = default;
};

struct ScreenInfo {
    int left, top, right, bottom;  // text window, absolute 1-based
    uint8_t attr;                  // current attribute
    uint8_t normal_attr;
    int col, row;                  // cursor, relative to the window
};

// Resets cells, window, cursor and attributes (program start, tests).
void screen_reset(uint8_t normal_attr = ATTR_NORMAL_DEFAULT);

void screen_goto(int col, int row);
void screen_write(const char* text);
void screen_write_n(const char* text, int n);
// Every byte of text a cell, control codes included (shown as their CP437 glyphs): for data,
// which must never move the cursor as screen_write's CR, LF and BS do.
void screen_write_cells(const char* text);
void screen_putc(char ch);
void screen_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void screen_clear();
void screen_clear_eol();
void screen_window(int left, int top, int right, int bottom);
ScreenInfo screen_info();

// Rectangles in absolute coordinates; buffers hold 2 bytes per cell (character, attribute).
void screen_save_rect(int left, int top, int right, int bottom, uint8_t* buffer);
void screen_restore_rect(int left, int top, int right, int bottom, const uint8_t* buffer);

void screen_set_attr(uint8_t a);
void screen_set_fg(uint8_t c);
void screen_set_bg(uint8_t c);
void screen_high();
void screen_low();
void screen_normal();

// Hardware cursor shape: start and end scan lines; bit 5 of the start line hides it.
struct CursorShape {
    uint8_t start, end;
};
constexpr uint8_t CURSOR_HIDDEN_BIT = 0x20;
CursorShape screen_cursor_shape();
void screen_set_cursor_shape(CursorShape shape);

// Read access for renderers and tests (absolute 1-based positions).
const Cell& screen_cell(int col, int row);
std::string screen_row_text(int row);  // the 80 raw CP437 bytes of a row
bool screen_cursor_visible();
int screen_cursor_col();  // absolute column of the hardware cursor (1..80)
int screen_cursor_row();  // absolute row (1..25)
