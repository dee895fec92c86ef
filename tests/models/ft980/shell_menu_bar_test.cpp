// The menu bar: its look and the keys that move the highlight or open a menu.
#include <string>
#include <vector>

#include "panel/keyboard.h"
#include "shell/menu_bar.h"
#include "tests/models/ft980/shell_fixture.h"

namespace {

using MenuBar = ShellTest;

// Checks the menu bar's drawing and its key loop. menu_bar_select starts from the index it is
// given, moves the highlight with arrows and letters, and returns when Enter or an item's Alt
// letter accepts. The index is both input and output. Items start at column 6 and are 8 columns
// apart, which is how the tests find the highlighted one.
TEST_F(MenuBar, DrawsItemsAndLine) {
    menu_bar_draw();
    EXPECT_EQ(screen_text(1, 1, 44), "     Radio   Log     ExMem   Frames  Other  ");
    EXPECT_EQ(screen_text(2, 2, 78), std::string(78, '\xC4'));
    EXPECT_EQ(screen_cell(2, 2).attr, 0x0F);
    EXPECT_EQ(screen_text(1, 2, 1), " ");
    EXPECT_EQ(screen_text(80, 2, 1), " ");
}

// Items are numbered from 0, left to right. The last key must be the accepting one, since the test
// expects an empty queue after the call.
struct BarCase {
    const char* name;
    int16_t start;
    std::vector<KeyCode> keys;  // the last one accepts
    int16_t chosen;
};

class MenuBarKeys : public ShellTest, public testing::WithParamInterface<BarCase> {};

TEST_P(MenuBarKeys, AcceptsTheRightItem) {
    const BarCase& c = GetParam();
    for (KeyCode k : c.keys) con.push_key(k);
    int16_t index = c.start;
    menu_bar_select(&index);
    EXPECT_EQ(index, c.chosen);
    EXPECT_EQ(con.keys_left(), 0u);
    // The accepted item is shown highlighted.
    const int col = 6 + 8 * c.chosen;
    EXPECT_EQ(screen_cell(col, 1).attr, highlight_attr);
    // Another item must not be lit: Log at column 14 if Radio was chosen, otherwise Radio at
    // column 6.
    EXPECT_NE(screen_cell(col == 6 ? 14 : 6, 1).attr, highlight_attr);
}

const KeyCode ALT_F = key_alt('F');

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuBarKeys,
    testing::Values(BarCase{"EnterKeepsItem", 2, {K_ENTER}, 2},
                    BarCase{"LeftWrapsToOther", 0, {K_LEFT, K_ENTER}, 4},
                    BarCase{"RightWrapsToRadio", 4, {K_RIGHT, K_ENTER}, 0},
                    BarCase{"RightSteps", 1, {K_RIGHT, K_RIGHT, K_ENTER}, 3},
                    BarCase{"LowerLetters", 0, {'l', 'f', 'e', K_ENTER}, 2},
                    BarCase{"LetterO", 0, {'o', K_ENTER}, 4},
                    BarCase{"LetterR", 3, {'R', K_ENTER}, 0},
                    BarCase{"AltROpens", 3, {key_alt('R')}, 0},
                    BarCase{"AltLOpens", 0, {key_alt('L')}, 1},
                    BarCase{"AltEOpens", 0, {key_alt('E')}, 2}, BarCase{"AltFOpens", 4, {ALT_F}, 3},
                    BarCase{"AltOOpens", 0, {key_alt('O')}, 4},
                    BarCase{"OtherKeysIgnored",
                            1,
                            {K_F1, '3', 'x', K_UP, K_DOWN, K_ESC, key_alt('X'), K_HOME, K_ENTER},
                            1}),
    [](const testing::TestParamInfo<BarCase>& test_info) { return std::string(test_info.param.name); });

// A plain letter just moves the highlight, so the loop asks for another key and the console, out
// of keys, throws. The index has already been written by then, not first on acceptance.
TEST_F(MenuBar, LetterMovesWithoutOpening) {
    con.push_key('f');
    int16_t index = 0;
    EXPECT_THROW(menu_bar_select(&index), HeadlessKeysExhausted);  // still waiting for a key
    EXPECT_EQ(index, 3);
    EXPECT_EQ(screen_cell(30, 1).attr, highlight_attr);
    EXPECT_NE(screen_cell(6, 1).attr, highlight_attr);
}

}  // namespace
