// P_MCP handlers: the selected item shown or loaded in place, the in-place choice
// editor and the pull-down menu.
#include "panel/menu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "panel/box.h"
#include "panel/field.h"
#include "panel/field_handlers.h"
#include "panel/handlers.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/screen.h"

int saved_selection = 0;

namespace {

constexpr int MENU_BOX_STYLE = 2;  // double line

bool menu_packet_valid() {
    return current_packet && current_packet->menu && current_packet->selection;
}

int& menu_selection() {
    return *current_packet->selection;
}
int menu_count() {
    return menu_item_count(current_packet->menu);
}
bool menu_names_item(int index) {
    return index >= 0 && index < menu_count();
}

// Copies item `index` into the edit buffer, padded with blanks to the menu's width.
// An index that names no item gives blanks only.
void menu_load_item(int index) {
    const MenuItems* menu = current_packet->menu;
    const char* text = menu_names_item(index) ? menu->items[index] : "";
    int width = menu_width(menu);
    int len = static_cast<int>(strnlen(text, EDIT_MAX));
    std::memcpy(edit_buffer, text, len);
    if (len < width) std::memset(edit_buffer + len, ' ', width - len);
    edit_buffer[std::max(len, width)] = '\0';
}

// Writes text at (col, row) of the text window, dropping what falls outside it, so that
// a pull-down near an edge never wraps or scrolls cells it has not saved.
void menu_put(int col, int row, const char* text) {
    ScreenInfo s = screen_info();
    int cols = s.right - s.left + 1, rows = s.bottom - s.top + 1;
    if (row < 1 || row > rows || col > cols) return;
    int len = static_cast<int>(std::strlen(text));
    int skip = col < 1 ? 1 - col : 0;
    int n = std::min(len - skip, cols - (col + skip) + 1);
    if (n <= 0) return;
    screen_goto(col + skip, row);
    screen_write_n(text + skip, n);
}

void menu_show_selected() {
    menu_load_item(menu_selection());
    ScreenPos pos = packet_screen_pos();
    edit_draw(pos.col, pos.row);
}

// Every item of the pull-down in the current attribute, then the selected one as the
// highlight bar, with the cursor on its first character.
void menu_draw_pulldown() {
    const int x = current_packet->x, y = current_packet->y;
    cursor_hide();
    for (int i = 0, n = menu_count(); i < n; ++i) {
        menu_load_item(i);
        menu_put(x, y + i, edit_buffer);
    }
    edit_row = y;
    if (menu_names_item(menu_selection())) {
        menu_load_item(menu_selection());
        highlight_begin();
        menu_put(x, y + menu_selection(), edit_buffer);
        highlight_end();
        edit_row = y + menu_selection();
    }
    cursor_show();
}

int menu_select_prev() {
    int n = menu_count(), s = menu_selection();
    if (n > 0) menu_selection() = s >= 1 && s < n ? s - 1 : n - 1;
    return 0;
}

int menu_select_next() {
    int n = menu_count(), s = menu_selection();
    if (n > 0) menu_selection() = s >= 0 && s < n - 1 ? s + 1 : 0;
    return 0;
}

int menu_keep() {
    return 1;
}

int menu_cancel() {
    menu_selection() = saved_selection;
    return 1;
}

// Enter in a pull-down: a selection that names no item (an empty menu) cannot be
// chosen, so the menu ends as cancelled and callers never act on it.
int menu_accept() {
    if (menu_names_item(menu_selection())) return 1;
    last_key = K_ESC;
    return menu_cancel();
}

constexpr KeyBinding CHOICE_KEYS[] = {{K_LEFT, menu_select_prev},
                                      {K_RIGHT, menu_select_next},
                                      {K_ENTER, menu_keep},
                                      {KEY_ABORT, menu_keep},
                                      {K_CTRL_LEFT, menu_keep},
                                      {K_CTRL_RIGHT, menu_keep},
                                      {K_UP, menu_keep},
                                      {K_DOWN, menu_keep},
                                      {K_HOME, menu_keep},
                                      {K_PGDN, menu_keep},
                                      {K_PGUP, menu_keep},
                                      {K_ESC, menu_cancel},
                                      {0, nullptr}};

constexpr KeyBinding PULLDOWN_KEYS[] = {{K_UP, menu_select_prev},
                                        {K_LEFT, menu_select_prev},
                                        {K_DOWN, menu_select_next},
                                        {K_RIGHT, menu_select_next},
                                        {K_ENTER, menu_accept},
                                        {KEY_ABORT, menu_keep},
                                        {K_CTRL_X, menu_keep},
                                        {K_CTRL_Y, menu_keep},
                                        {K_CTRL_Z, menu_keep},
                                        {K_ESC, menu_cancel},
                                        {0, nullptr}};

// Draws, then reads keys until a handler of `keys` ends the loop; the deciding key's
// result is drawn once more. Keys without a binding are hot keys.
void menu_key_loop(const KeyBinding* keys, void (*draw)()) {
    for (bool done = false;;) {
        draw();
        if (done) return;
        KeyCode key = edit_read_key();
        if (KeyHandler handler = key_lookup(keys, key))
            done = handler() == 1;
        else
            menu_hot_key(key);
    }
}

// The screen under a pull-down: saved when made, put back and freed when left, also
// when a key read unwinds through the menu.
class ScreenUnder {
  public:
    ScreenUnder(int left, int top, int right, int bottom)
        : left_(left), top_(top), right_(right), bottom_(bottom) {
        size_t bytes = static_cast<size_t>(bottom - top + 1) * 2 * (right - left + 1);
        cells_.reset(new (std::nothrow) uint8_t[bytes]);
        if (!cells_) {
            std::fputs("PULD_MCP(): Not enough memory\n", stderr);
            std::exit(1);
        }
        screen_save_rect(left, top, right, bottom, cells_.get());
        windows_cover(cells_.get(), left, top, right, bottom);
    }
    ~ScreenUnder() {
        windows_uncover(cells_.get());
        cursor_hide();
        screen_restore_rect(left_, top_, right_, bottom_, cells_.get());
        cursor_show();
    }
    ScreenUnder(const ScreenUnder&) = delete;
    ScreenUnder& operator=(const ScreenUnder&) = delete;

  private:
    int left_, top_, right_, bottom_;
    std::unique_ptr<uint8_t[]> cells_;
};

}  // namespace

int menu_item_count(const MenuItems* menu) {
    int n = 0;
    if (menu && menu->items)
        while (menu->items[n]) ++n;
    return n;
}

int menu_width(const MenuItems* menu) {
    if (!menu) return 0;
    size_t width = menu->title ? std::strlen(menu->title) : 0;
    for (int i = 0, n = menu_item_count(menu); i < n; ++i)
        width = std::max(width, std::strlen(menu->items[i]));
    return static_cast<int>(std::min<size_t>(width, EDIT_MAX));
}

void menu_hot_key(KeyCode key) {
    if (!menu_packet_valid() || key >= 128) return;
    const int n = menu_count();
    const int start = menu_names_item(menu_selection()) ? menu_selection() + 1 : 0;
    for (int k = 0; k < n; ++k) {
        int i = (start + k) % n;
        const char* text = current_packet->menu->items[i];
        while (*text == ' ') ++text;
        if (upcase_key(static_cast<uint8_t>(*text)) == upcase_key(key)) {
            menu_selection() = i;
            return;
        }
    }
}

int menu_show() {
    if (!menu_packet_valid()) return 0;
    menu_show_selected();
    return 1;
}

int menu_load() {
    if (!menu_packet_valid()) return 0;
    menu_load_item(menu_selection());
    return 1;
}

int menu_choice_edit() {
    if (!menu_packet_valid()) return 0;
    saved_selection = menu_selection();
    ScreenPos pos = packet_screen_pos();
    edit_col = pos.col;
    edit_row = pos.row;
    edit_cursor = 0;
    menu_key_loop(CHOICE_KEYS, menu_show_selected);
    return 1;
}

int PULD_MCP() {
    if (!menu_packet_valid()) return 0;
    const MenuItems* menu = current_packet->menu;
    const int x = current_packet->x, y = current_packet->y;
    const int n = menu_item_count(menu), w = menu_width(menu) + 2;
    const int left = x - 1, top = y - 1, right = x + w - 2, bottom = y + n;

    ScreenUnder under(left, top, right, bottom);
    cursor_hide();
    if (right <= SCREEN_COLS && bottom <= SCREEN_ROWS)  // a border off the screen would wrap
        draw_box(left, top, right, bottom, MENU_BOX_STYLE, 1);
    if (menu->title)
        menu_put(left + w / 2 - static_cast<int>(std::strlen(menu->title)) / 2, top, menu->title);
    cursor_show();

    saved_selection = menu_selection();
    edit_col = x;
    edit_cursor = 0;
    menu_key_loop(PULLDOWN_KEYS, menu_draw_pulldown);
    return 1;
}
