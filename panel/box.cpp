/*
 * Draws frames in character cells and keeps a stack of open windows, so that each can give back
 * the cells it covered. SHOW_WIN works as a toggle on current_packet: one call saves the cells,
 * records the window and draws it, the next restores the cells and drops the record. Pull-downs
 * bring their own saved cells through windows_cover and are taken off the list by windows_uncover,
 * which leaves the screen alone. The list runs from the bottom window to the top one, and drawing
 * beneath or closing back to a count relies on that order. Its saved pointers are borrowed, so a
 * buffer must outlive its entry.
 */
#include "panel/box.h"

#include <cstdio>
#include <new>
#include <vector>

#include "panel/handlers.h"
#include "panel/key_box.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/screen.h"

uint8_t box_attr = 0x0F;

// The style number is the index here. draw_box refuses numbers above 5, so an added row also needs
// that limit raised.
const BoxStyle box_styles[6] = {
    {0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2D, 0x7C, 0x7C},  // ASCII
    {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xC4, 0xB3, 0xB3},  // single line
    {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xCD, 0xBA, 0xBA},  // double line
    {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xC4, 0xBA, 0xBA},  // double vertical
    {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xCD, 0xB3, 0xB3},  // double horizontal
    {0xDB, 0xDB, 0xDB, 0xDB, 0xDF, 0xDC, 0xDB, 0xDB},  // solid block
};

namespace {

// A window's packet owns its saved cells; a pull-down (packet nullptr) owns its own.
struct OpenWindow {
    Packet* packet;
    uint8_t* saved;
    int left, top, right, bottom;
};
std::vector<OpenWindow> open_windows;

void box_line(int left, int row, int width, uint8_t first, uint8_t middle, uint8_t last) {
    char line[SCREEN_COLS + 3];
    // The cap keeps the last index, width - 1, at SCREEN_COLS + 1, inside the buffer. draw_box has
    // already turned away widths below 2, so the two corners never share a cell.
    if (width > SCREEN_COLS + 2) width = SCREEN_COLS + 2;
    line[0] = static_cast<char>(first);
    for (int i = 1; i < width - 1; ++i) line[i] = static_cast<char>(middle);
    line[width - 1] = static_cast<char>(last);
    screen_goto(left, row);
    screen_write_n(line, width);
}

// For a packet's window this frees the cells the entry points to, so both callers remove the entry
// from open_windows straight afterwards.
void window_close(const OpenWindow& w) {
    screen_restore_rect(w.left, w.top, w.right, w.bottom, w.saved);
    if (w.packet) w.packet->saved.reset();
}

// Two bytes for each cell: a window 10 columns wide and 3 rows high takes 60.
size_t rect_bytes(const OpenWindow& w) {
    return static_cast<size_t>(w.bottom - w.top + 1) * 2 * (w.right - w.left + 1);
}

}  // namespace

void draw_box(int left, int top, int right, int bottom, int style, int clear) {
    int width = right - left + 1, height = bottom - top + 1;
    if (left <= 0 || top <= 0 || width <= 1 || height <= 1 || style < 0 || style > 5) return;
    ScreenInfo saved = screen_info();
    // A box that does not fit the window would wrap onto cells nobody saved.
    if (right > saved.right - saved.left + 1 || bottom > saved.bottom - saved.top + 1) return;
    const BoxStyle& s = box_styles[style];
    cursor_hide();
    screen_set_attr(box_attr);
    box_line(left, top, width, s.top_left, s.top, s.top_right);
    for (int row = top + 1; row < bottom; ++row) {
        screen_goto(left, row);
        screen_putc(static_cast<char>(s.left));
        screen_goto(right, row);
        screen_putc(static_cast<char>(s.right));
    }
    box_line(left, bottom, width, s.bottom_left, s.bottom, s.bottom_right);
    // The caller's attribute comes back before the inside is cleared, so box_attr colours only the
    // frame.
    screen_set_attr(saved.attr);
    if (clear && width > 2 && height > 2) {
        // Narrows the screen window to the inside of the frame so that the clear spares the
        // border. With the window starting at column 1 and a box from 20 to 61, the inside runs
        // from 21 to 60.
        screen_window(saved.left + left, saved.top + top, saved.left + right - 2,
                      saved.top + bottom - 2);
        screen_clear();
        screen_window(saved.left, saved.top, saved.right, saved.bottom);
    }
    screen_goto(saved.col, saved.row);
    cursor_show();
}

// Saves no cells and records no window, so what the box covers cannot be brought back through
// open_windows.
int box_show() {
    const Packet* p = current_packet;
    draw_box(p->x, p->y, p->frame->right, p->frame->bottom, p->frame->style, 1);
    return 1;
}

int SHOW_WIN() {
    Packet* p = current_packet;
    // Saved cells mark the packet's window as open, so this call closes it.
    if (p->saved) {
        for (size_t i = open_windows.size(); i-- > 0;) {
            if (open_windows[i].packet != p) continue;
            window_close(open_windows[i]);
            open_windows.erase(open_windows.begin() + static_cast<long>(i));
            return 1;
        }
        // Without an entry there is no rectangle to restore to, so the cells are just dropped.
        p->saved.reset();
        return 1;
    }
    // Positions count from 1 relative to the origin, hence the - 1: origin_col 10 and x 3 give
    // column 12.
    int left = origin_col + p->x - 1, top = origin_row + p->y - 1;
    int right = origin_col + p->frame->right - 1, bottom = origin_row + p->frame->bottom - 1;
    if (left < 1 || top < 1 || right > SCREEN_COLS || bottom > SCREEN_ROWS || right < left ||
        bottom < top)
        return 1;  // off the screen: nothing to save or draw
    size_t bytes = static_cast<size_t>(bottom - top + 1) * 2 * (right - left + 1);
    // The nothrow form returns null when memory runs out; the window is then neither drawn nor
    // recorded, and the packet still counts as closed.
    p->saved.reset(new (std::nothrow) uint8_t[bytes]);
    if (!p->saved) {
        std::fputs("SHOW_WIN: Not enough memory\n", stderr);
        return 1;
    }
    screen_save_rect(left, top, right, bottom, p->saved.get());
    open_windows.push_back({p, p->saved.get(), left, top, right, bottom});
    draw_box(left, top, right, bottom, p->frame->style, 1);
    return 1;
}

size_t windows_open_count() {
    return open_windows.size();
}

// The caller keeps ownership of saved. It must hold rect_bytes for this rectangle, because
// windows_draw_beneath writes fresh cells into it.
void windows_cover(uint8_t* saved, int left, int top, int right, int bottom) {
    open_windows.push_back({nullptr, saved, left, top, right, bottom});
}

void windows_uncover(const uint8_t* saved) {
    std::erase_if(open_windows, [saved](const OpenWindow& w) { return w.saved == saved; });
}

// The windows are lifted top down, each keeping how it looks; the drawing lands on the screen
// beneath them all; then each, bottom up, saves what is now beneath it and is put back.
void windows_draw_beneath(void (*draw)()) {
    std::vector<std::vector<uint8_t>> looks(open_windows.size());
    for (size_t i = open_windows.size(); i-- > 0;) {
        const OpenWindow& w = open_windows[i];
        looks[i].resize(rect_bytes(w));
        screen_save_rect(w.left, w.top, w.right, w.bottom, looks[i].data());
        screen_restore_rect(w.left, w.top, w.right, w.bottom, w.saved);
    }
    // draw must not open or close windows: looks was sized for the present list, and the loop
    // below pairs the two by index.
    draw();
    for (size_t i = 0; i < open_windows.size(); ++i) {
        const OpenWindow& w = open_windows[i];
        screen_save_rect(w.left, w.top, w.right, w.bottom, w.saved);
        screen_restore_rect(w.left, w.top, w.right, w.bottom, looks[i].data());
    }
}

// Takes a count noted earlier from windows_open_count. Closing goes from the top down because an
// upper window's saved cells may include part of the window under it.
void windows_close_to(size_t count) {
    while (open_windows.size() > count) {
        window_close(open_windows.back());
        open_windows.pop_back();
    }
}

void not_implemented_box() {
    static KeyBox box(20, 11, 61, 16);
    WindowScope scope;
    box.open();
    screen_goto(25, 13);
    screen_write("This command is not implemented.");
    box.wait_and_close();
}
