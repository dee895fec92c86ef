/*
 * Draws the five menu titles and runs the key loop that moves a highlight among them until one is
 * accepted. A pass redraws all titles plainly and then the chosen one highlighted, which also
 * removes the highlight from the title left behind. The caller's index is both the starting point
 * and the result.
 */
#include "shell/menu_bar.h"

#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/screen.h"

namespace {

// Items at screen columns 6, 14, 22, 30 and 38 of row 1, through a panel at (2,1).
Packet bar_items[MENU_BAR_COUNT] = {
    packet_label(5, 1, "Radio"),   packet_label(13, 1, "Log"),   packet_label(21, 1, "ExMem"),
    packet_label(29, 1, "Frames"), packet_label(37, 1, "Other"),
};
Packet* const BAR_SHOW[] = {&bar_items[0], &bar_items[1], &bar_items[2],
                            &bar_items[3], &bar_items[4], nullptr};
const Panel BAR_PANEL{.show = BAR_SHOW};
// The panel's column adds to the item's own: 2 + 5 - 1 puts "Radio" at column 6.
Packet bar_panel = packet_panel(2, 1, &BAR_PANEL);

constexpr int BAR_LINE_ROW = 2;
constexpr int BAR_LINE_LENGTH = 78;

// A key that puts the highlight on an item, and whether it also opens that item's menu.
struct BarKey {
    KeyCode key;
    int16_t index;
    bool accepts;
};
// Letters are upper case because keys pass through upcase_key before the search.
constexpr BarKey BAR_KEYS[] = {
    {'R', 0, false},         {'L', 1, false},         {'E', 2, false},
    {'F', 3, false},         {'O', 4, false},         {key_alt('R'), 0, true},
    {key_alt('L'), 1, true}, {key_alt('E'), 2, true}, {key_alt('F'), 3, true},
    {key_alt('O'), 4, true},
};

}  // namespace

void menu_bar_draw() {
    cursor_hide();
    screen_high();
    screen_goto(2, BAR_LINE_ROW);
    for (int i = 0; i < BAR_LINE_LENGTH; ++i) screen_putc(static_cast<char>(0xC4));
    screen_low();
    packet_do(&bar_panel, PF_SHOW);
    cursor_show();
}

// *index must be 0 to 4 on entry, as it picks from bar_items at once. The arrows wrap: left from 0
// gives 4, right from 4 gives 0.
void menu_bar_select(int16_t* index) {
    menu_bar_draw();
    for (bool accepted = false;;) {
        cursor_hide();
        packet_do(&bar_panel, PF_SHOW);
        highlight_begin();
        packet_do(&bar_items[*index], PF_SHOW);
        highlight_end();
        cursor_show();
        // Tested after the redraw, so a menu picked by Alt and a letter is highlighted before the
        // return.
        if (accepted) return;
        KeyCode key = upcase_key(read_key());
        if (key == K_ENTER) {
            accepted = true;
        } else if (key == K_LEFT) {
            *index = static_cast<int16_t>(*index == 0 ? MENU_BAR_COUNT - 1 : *index - 1);
        } else if (key == K_RIGHT) {
            *index = static_cast<int16_t>(*index + 1 == MENU_BAR_COUNT ? 0 : *index + 1);
        } else {
            for (const BarKey& k : BAR_KEYS) {
                if (k.key != key) continue;
                *index = k.index;
                accepted = k.accepts;
                break;
            }
        }
    }
}
