// Choices shown and stepped through in place, and pull-down menus, driven by key scripts.
#include "panel/menu.h"

#include <cstring>
#include <string>
#include <vector>

#include "panel/field.h"
#include "panel_fixture.h"

namespace {

// A nullptr ends the list; no count is stored. The longest item, "SnapShot File Access", has 20
// characters, and the box columns expected further down follow from that width.
const char* const OTHER_ITEMS[] = {"Information", "SnapShot File Access", "ExMem File Access",
                                   "Quit to DOS", nullptr};
const MenuItems OTHER{OTHER_ITEMS, "[OTHER]"};

// The initials in order are F R M S I S C S, so 's' matches at 3, 5 and 7 while 'i' matches at 4
// alone. The key tables rely on these positions, so reordering the items changes their expected
// results.
const char* const RADIO_ITEMS[] = {"Front Panel Control",  "Repeater Control", "Memory Channels",
                                   "SnapShot File Access", "Image Update",     "Step-Tune VFO/MEM",
                                   "Copy VFO/MEM/ExM",     "Swap VFO/MEM/ExM", nullptr};
const MenuItems RADIO{RADIO_ITEMS, "[RADIO]"};

// Initials come in pairs, C at 2 and 3, A at 4 and 5, F at 6 and 7, which lets a hot key step
// between matches. "FM" is the one item shorter than the width of 3 and so shows the padding.
const char* const MODE_ITEMS[] = {"LSB", "USB", "CWW", "CWN", "AMW", "AMN", "FSK", "FM", nullptr};
const MenuItems MODES{MODE_ITEMS};

// With no items the width comes from the title alone, 3 for "[E]".
const char* const NO_ITEMS[] = {nullptr};
const MenuItems EMPTY{NO_ITEMS, "[E]"};

const char* const ONE_ITEM[] = {"Only", nullptr};
const MenuItems SINGLE{ONE_ITEM};

// Set before a menu opens, expected on its title and unselected items, and expected again once it
// has closed.
constexpr uint8_t CALLER_ATTR = 0x1E;

class MenuTest : public PanelTest {
  protected:
    // Records the screen and cursor each time a key is awaited: what the user sees.
    struct Recorder : HeadlessConsole {
        struct Shot {
            std::vector<Cell> cells;
            int col, row;
            bool cursor_visible;
        };
        std::vector<Shot> shots;
        // The picture is taken before the key is fetched, so shots[0] is the menu as first drawn
        // and shots[i] shows the effect of the first i keys.
        KeyCode wait_key(int timeout_ms) override {
            shots.push_back(
                {screen_cells(), screen_cursor_col(), screen_cursor_row(), screen_cursor_visible()});
            return HeadlessConsole::wait_key(timeout_ms);
        }
    };
    Recorder rec;
    int selection = 0;

    void SetUp() override {
        PanelTest::SetUp();
        // The scripts push their keys to rec, so it has to be the console in use before a packet
        // runs.
        console_set(&rec);
        // With the origin at (1, 1), packet coordinates equal screen coordinates.
        set_origin(1, 1);
    }

    // Running a panel packet with PF_NOP sets the origin by which later packets are placed.
    // ASSERT_EQ returns from this helper only, so the calling test carries on after a failure
    // here.
    static void set_origin(uint8_t col, uint8_t row) {
        static const Panel EMPTY_PANEL{};
        Packet root = packet_panel(col, row, &EMPTY_PANEL);
        ASSERT_EQ(packet_do(&root, PF_NOP), 1);
    }

    // Clears the keyboard state, old keys and old shots together, so that shot indexes count from
    // this script's first wait and an earlier Esc cannot pair with a new one.
    void script(const std::vector<KeyCode>& keys) {
        keyboard_reset();
        rec.clear_script();
        rec.shots.clear();
        for (KeyCode k : keys) rec.push_key(k);
    }

    // Fits only packets built with &selection, because the start value goes into that member. It
    // also resets the keyboard, so a test that carries an Esc from one menu into the next must
    // call script once and then packet_do itself.
    int run(Packet& menu, uint8_t action, int start, const std::vector<KeyCode>& keys) {
        selection = start;
        script(keys);
        return packet_do(&menu, action);
    }

    // Columns and rows count from 1 and cells are stored row by row: on an 80-column screen (38,
    // 3) is index 2 * 80 + 37 = 197. There is no range check, so the place must be on the screen.
    static const Cell& at(const std::vector<Cell>& cells, int col, int row) {
        return cells[(row - 1) * SCREEN_COLS + (col - 1)];
    }
    static std::string text_in(const std::vector<Cell>& cells, int col, int row, int len) {
        std::string s;
        for (int i = 0; i < len; ++i) s += static_cast<char>(at(cells, col + i, row).ch);
        return s;
    }
    // Cells that differ between two screens, outside the rectangle given.
    static int changed_outside(const std::vector<Cell>& a, const std::vector<Cell>& b, int left,
                               int top, int right, int bottom) {
        int n = 0;
        for (int row = 1; row <= SCREEN_ROWS; ++row)
            for (int col = 1; col <= SCREEN_COLS; ++col) {
                // The edges belong to the rectangle. They may lie off the screen, such as column 0
                // or row 28, since the loops visit real cells only.
                bool inside = col >= left && col <= right && row >= top && row <= bottom;
                n += !inside && !(at(a, col, row) == at(b, col, row));
            }
        return n;
    }
};

TEST_F(MenuTest, CountAndWidthCoverItemsAndTitle) {
    static const std::string long_text(100, 'x');
    const char* const long_items[] = {long_text.c_str(), nullptr};
    const MenuItems long_menu{long_items};
    const MenuItems no_list{nullptr, "[TITLE]"};
    const char* const short_items[] = {"Ab", "Cde", nullptr};
    const MenuItems wide_title{short_items, "[A LONG TITLE]"};
    struct Case {
        const MenuItems* menu;
        int count, width;
    };
    // The title counts towards the width: its 14 characters beat the 3 of "Cde". An item of 100
    // characters is limited to EDIT_MAX, and a null item list still gets its title's width of 7.
    const Case cases[] = {
        {&OTHER, 4, 20},           {&MODES, 8, 3},       {&EMPTY, 0, 3},
        {&SINGLE, 1, 4},           {&wide_title, 2, 14}, {&no_list, 0, 7},
        {&long_menu, 1, EDIT_MAX}, {nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menu_item_count(c.menu), c.count);
        EXPECT_EQ(menu_width(c.menu), c.width);
    }
}

TEST_F(MenuTest, PulldownDrawsBoxTitleItemsAndHighlightBar) {
    // A patterned background makes a cell that is not put back, or put back in the wrong place,
    // show up; on a blank screen it could pass unnoticed.
    screen_fill_pattern();
    screen_set_attr(CALLER_ATTR);
    const std::vector<Cell> before = screen_cells();
    Packet menu = packet_menu(38, 3, &selection, &OTHER);

    ASSERT_EQ(run(menu, PF_PULD, 1, {K_ENTER}), 1);
    ASSERT_EQ(rec.shots.size(), 1u);
    const auto& open = rec.shots[0];

    // Double-line box over columns 37-58, rows 2-7, in the box attribute.
    const struct {
        int col, row;
        uint8_t ch;
    } border[] = {{37, 2, 0xC9}, {58, 2, 0xBB}, {37, 7, 0xC8}, {58, 7, 0xBC},
                  {38, 2, 0xCD}, {57, 7, 0xCD}, {37, 3, 0xBA}, {58, 6, 0xBA}};
    for (const auto& b : border) {
        EXPECT_EQ(at(open.cells, b.col, b.row).ch, b.ch) << b.col << "," << b.row;
        EXPECT_EQ(at(open.cells, b.col, b.row).attr, box_attr) << b.col << "," << b.row;
    }
    // The title is centred in the top border: the box is 22 wide and the title 7, so it starts at
    // 37 + 11 - 3 = 45, with border on both sides.
    EXPECT_EQ(text_in(open.cells, 44, 2, 9), "\xCD[OTHER]\xCD");
    EXPECT_EQ(at(open.cells, 45, 2).attr, CALLER_ATTR);

    // Items padded to the widest, the selected one as the highlight bar.
    for (int i = 0; i < 4; ++i) {
        std::string want = OTHER_ITEMS[i];
        want.resize(20, ' ');
        EXPECT_EQ(text_in(open.cells, 38, 3 + i, 20), want);
        for (int col = 38; col <= 57; ++col)
            EXPECT_EQ(at(open.cells, col, 3 + i).attr, i == 1 ? highlight_attr : CALLER_ATTR)
                << col << "," << 3 + i;
    }
    EXPECT_EQ(open.col, 38);
    EXPECT_EQ(open.row, 4);
    EXPECT_TRUE(open.cursor_visible);
    EXPECT_EQ(changed_outside(before, open.cells, 37, 2, 58, 7), 0);

    EXPECT_EQ(screen_cells(), before);
    EXPECT_EQ(screen_info().attr, CALLER_ATTR);
    EXPECT_EQ(cursor_depth, 0);
    EXPECT_EQ(menu.x, 38);
    EXPECT_EQ(menu.y, 3);
}

TEST_F(MenuTest, PulldownTitleWiderThanItemsWidensBox) {
    const char* const items[] = {"Ab", "Cd", nullptr};
    const MenuItems menu_items{items, "[A LONG TITLE]"};
    Packet menu = packet_menu(10, 5, &selection, &menu_items);
    ASSERT_EQ(run(menu, PF_PULD, 0, {K_ENTER}), 1);
    const auto& open = rec.shots.at(0);
    // w = 16: columns 9-24; the title starts at 9 + 8 - 7 = 10.
    EXPECT_EQ(at(open.cells, 9, 4).ch, 0xC9);
    EXPECT_EQ(at(open.cells, 24, 4).ch, 0xBB);
    EXPECT_EQ(text_in(open.cells, 10, 4, 14), "[A LONG TITLE]");
    EXPECT_EQ(text_in(open.cells, 10, 5, 15),
              "Ab            "
              "\xBA");
}

TEST_F(MenuTest, PulldownKeysSetSelectionAndLastKey) {
    struct Case {
        const char* name;
        int start;
        std::vector<KeyCode> keys;
        int selection;
        KeyCode last;
    };
    // A letter searches forward from the item after the selection and wraps: from 0, four presses
    // of S go to 3, 5, 7 and 3. Alt+letter needs no Enter because it arrives as the letter
    // followed by Enter, which also explains why it accepts when no item matches. Esc goes back to
    // the start value, while the Ctrl keys that close the menu leave the moved highlight as the
    // selection.
    const Case cases[] = {
        {"Down moves, Enter accepts", 0, {K_DOWN, K_ENTER}, 1, K_ENTER},
        {"Right moves like Down", 2, {K_RIGHT, K_ENTER}, 3, K_ENTER},
        {"Up wraps to the last", 0, {K_UP, K_ENTER}, 7, K_ENTER},
        {"Left wraps to the last", 0, {K_LEFT, K_ENTER}, 7, K_ENTER},
        {"Down wraps to the first", 7, {K_DOWN, K_ENTER}, 0, K_ENTER},
        {"Right wraps to the first", 7, {K_RIGHT, K_ENTER}, 0, K_ENTER},
        {"Up then Down", 4, {K_UP, K_UP, K_DOWN, K_ENTER}, 3, K_ENTER},
        {"Esc restores the selection", 2, {K_DOWN, K_DOWN, K_ESC}, 2, K_ESC},
        {"Ctrl+W keeps the highlight", 2, {K_DOWN, K_CTRL_W}, 3, KEY_ABORT},
        {"Ctrl+X keeps the highlight", 2, {K_DOWN, K_CTRL_X}, 3, K_CTRL_X},
        {"Ctrl+Y keeps the highlight", 2, {K_UP, K_CTRL_Y}, 1, K_CTRL_Y},
        {"Ctrl+Z keeps the highlight", 0, {K_UP, K_CTRL_Z}, 7, K_CTRL_Z},
        {"Letter moves, menu stays open", 0, {'s', K_ENTER}, 3, K_ENTER},
        {"Letter again finds the next", 0, {'s', 's', K_ENTER}, 5, K_ENTER},
        {"Letter cycles round", 0, {'S', 's', 'S', 's', K_ENTER}, 3, K_ENTER},
        {"Letter starts after the selection", 3, {'s', K_ENTER}, 5, K_ENTER},
        {"Only match is the selection", 4, {'i', K_ENTER}, 4, K_ENTER},
        {"Letter without an item", 1, {'z', K_ENTER}, 1, K_ENTER},
        {"Alt+letter picks at once", 0, {key_alt('i')}, 4, K_ENTER},
        {"Alt+letter without an item accepts", 1, {key_alt('z')}, 1, K_ENTER},
        {"Unbound keys do nothing",
         2,
         {K_F1, K_HOME, K_END, K_PGUP, K_PGDN, K_TAB, K_CTRL_LEFT, '7', K_ENTER},
         2,
         K_ENTER},
    };
    Packet menu = packet_menu(6, 3, &selection, &RADIO);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(run(menu, PF_PULD, c.start, c.keys), 1);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(last_key, c.last);
        // A key left over would mean that the menu closed too early.
        EXPECT_EQ(rec.keys_left(), 0u);
        // The start value stays in saved_selection after closing, wherever the selection has
        // moved.
        EXPECT_EQ(saved_selection, c.start);
        EXPECT_EQ(cursor_depth, 0);
    }
}

TEST_F(MenuTest, PulldownHighlightFollowsEveryMove) {
    Packet menu = packet_menu(38, 3, &selection, &OTHER);
    ASSERT_EQ(run(menu, PF_PULD, 0, {K_DOWN, 'q', K_UP, K_ENTER}), 1);
    // Item i is on row 3 + i. From row 4, 'q' jumps to "Quit to DOS" on row 6, and Up then goes to
    // row 5.
    const int rows[] = {3, 4, 6, 5};
    ASSERT_EQ(rec.shots.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        for (int row = 3; row <= 6; ++row)
            EXPECT_EQ(at(rec.shots[i].cells, 50, row).attr == highlight_attr, row == rows[i]);
        EXPECT_EQ(rec.shots[i].row, rows[i]);
        EXPECT_EQ(rec.shots[i].col, 38);
    }
    EXPECT_EQ(selection, 2);
}

TEST_F(MenuTest, DoubleEscClosesThenAborts) {
    Packet menu = packet_menu(38, 3, &selection, &OTHER);
    selection = 1;
    // One script serves three menus with no keyboard reset between them. The Esc that closes the
    // first is remembered, so the second reads the next one as KEY_ABORT; that uses up the pair,
    // and the third sees a plain Esc.
    script({K_DOWN, K_ESC, K_ESC, K_ESC});
    ASSERT_EQ(packet_do(&menu, PF_PULD), 1);
    EXPECT_EQ(last_key, K_ESC);
    EXPECT_EQ(selection, 1);
    ASSERT_EQ(packet_do(&menu, PF_PULD), 1);
    EXPECT_EQ(last_key, KEY_ABORT);
    EXPECT_EQ(selection, 1);
    ASSERT_EQ(packet_do(&menu, PF_PULD), 1);
    EXPECT_EQ(last_key, K_ESC);
}

TEST_F(MenuTest, PulldownRestoresEveryCellAndTouchesNothingOutsideItsBox) {
    struct Case {
        const char* name;
        uint8_t x, y;
        const MenuItems* items;
        int left, top, right, bottom;
    };
    // The rectangle is the box with its border: left x - 1, top y - 1, right x + width, bottom y +
    // item count. RADIO at (70, 20) gives 69, 19, 90 and 28, so part of the box falls off the
    // screen and must be clipped, not wrapped onto other cells.
    const Case cases[] = {
        {"[OTHER] under the bar", 38, 3, &OTHER, 37, 2, 58, 7},
        {"at the left edge", 2, 3, &RADIO, 1, 2, 22, 11},
        {"off the top-left corner", 1, 1, &OTHER, 0, 0, 21, 5},
        {"off the bottom-right corner", 70, 20, &RADIO, 69, 19, 90, 28},
        {"empty", 10, 5, &EMPTY, 9, 4, 13, 5},
        {"one item", 79, 25, &SINGLE, 78, 24, 83, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen_fill_pattern();
        screen_set_attr(CALLER_ATTR);
        screen_goto(3, 24);
        const std::vector<Cell> before = screen_cells();
        Packet menu = packet_menu(c.x, c.y, &selection, c.items);
        ASSERT_EQ(run(menu, PF_PULD, 0, {K_DOWN, 's', K_UP, K_DOWN, K_ENTER}), 1);
        for (const auto& shot : rec.shots)
            EXPECT_EQ(changed_outside(before, shot.cells, c.left, c.top, c.right, c.bottom), 0);
        // Without this the checks around it would also pass for a menu that drew nothing.
        EXPECT_NE(rec.shots.front().cells, before);
        EXPECT_EQ(screen_cells(), before);
        EXPECT_EQ(screen_info().attr, CALLER_ATTR);
        EXPECT_EQ(cursor_depth, 0);
    }
}

TEST_F(MenuTest, PulldownRestoresScreenWhenAKeyReadUnwinds) {
    screen_fill_pattern();
    const std::vector<Cell> before = screen_cells();
    Packet menu = packet_menu(38, 3, &selection, &OTHER);
    // The script holds one key, so the second wait throws out of packet_do. The saved cells must
    // therefore be put back during unwinding; a restore placed only after the key loop would not
    // be reached.
    EXPECT_THROW(run(menu, PF_PULD, 0, {K_DOWN}), HeadlessKeysExhausted);
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(MenuTest, EmptyPulldownCannotBeAccepted) {
    Packet menu = packet_menu(10, 5, &selection, &EMPTY);
    // With no item to name, Enter ends the menu as Esc does, so the caller cannot take selection 0
    // for a choice. Alt+letter ends the same way, through the Enter that follows its letter.
    ASSERT_EQ(run(menu, PF_PULD, 0, {K_DOWN, K_UP, 'e', K_ENTER}), 1);
    const auto& open = rec.shots.at(0);
    EXPECT_EQ(text_in(open.cells, 9, 4, 5), "\xC9[E]\xBB");
    // There are no item rows, so the bottom border lies directly under the top one.
    EXPECT_EQ(text_in(open.cells, 9, 5, 5), "\xC8\xCD\xCD\xCD\xBC");
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(last_key, K_ESC);

    ASSERT_EQ(run(menu, PF_PULD, 0, {key_alt('e')}), 1);
    EXPECT_EQ(last_key, K_ESC);
}

TEST_F(MenuTest, OneItemPulldownStaysOnIt) {
    Packet menu = packet_menu(10, 5, &selection, &SINGLE);
    ASSERT_EQ(run(menu, PF_PULD, 0, {K_DOWN, K_UP, K_RIGHT, 'o', 'x', K_ENTER}), 1);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(last_key, K_ENTER);
    // Moving wraps back to the same item, 'o' finds that item and 'x' finds none, so the bar is on
    // row 5 at each wait.
    for (const auto& shot : rec.shots) EXPECT_EQ(at(shot.cells, 10, 5).attr, highlight_attr);
}

TEST_F(MenuTest, PulldownSelectionOutsideTheItems) {
    Packet menu = packet_menu(6, 3, &selection, &RADIO);
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        int selection;
        KeyCode last;
    };
    const Case cases[] = {
        {"Enter names no item: cancelled", {K_ENTER}, 13, K_ESC},
        {"Down enters at the first", {K_DOWN, K_ENTER}, 0, K_ENTER},
        {"Up enters at the last", {K_UP, K_ENTER}, 7, K_ENTER},
        {"hot key searches from the first", {key_alt('s')}, 3, K_ENTER},
        {"Ctrl+W keeps it", {K_CTRL_W}, 13, KEY_ABORT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 13 lies past the last index, 7. Opening the menu neither limits nor resets it and no row
        // is highlighted; it changes only when a key moves onto an item.
        ASSERT_EQ(run(menu, PF_PULD, 13, c.keys), 1);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(last_key, c.last);
        for (int row = 3; row <= 10; ++row)
            EXPECT_NE(at(rec.shots[0].cells, 8, row).attr, highlight_attr);
    }
}

TEST_F(MenuTest, HotKeySkipsLeadingBlanks) {
    // An item's hot key is its first character that is not blank. Blank and empty items have none,
    // so pressing space leaves the selection at 0.
    const char* const items[] = {"Alpha", "  beta", " ", "", "Gamma", nullptr};
    const MenuItems menu_items{items};
    Packet menu = packet_menu(10, 5, &selection, &menu_items);
    ASSERT_EQ(run(menu, PF_PULD, 0, {'B', K_ENTER}), 1);
    EXPECT_EQ(selection, 1);
    ASSERT_EQ(run(menu, PF_PULD, 0, {' ', K_ENTER}), 1);
    EXPECT_EQ(selection, 0);
    ASSERT_EQ(run(menu, PF_PULD, 0, {'g', K_ENTER}), 1);
    EXPECT_EQ(selection, 4);
}

TEST_F(MenuTest, ShowWritesSelectedItemPaddedAtPacketPlace) {
    struct Case {
        int selection;
        const char* shown;
    };
    // 7 needs one blank to fill the width of 3, and 12, past the last index, is shown as blanks
    // only.
    const Case cases[] = {{4, "AMW"}, {7, "FM "}, {0, "LSB"}, {12, "   "}};
    Packet menu = packet_menu(10, 5, &selection, &MODES);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        screen_goto(10, 5);
        // The field covers three of these four cells; the last X has to survive.
        screen_write("XXXX");
        screen_set_attr(CALLER_ATTR);
        screen_goto(3, 7);
        selection = c.selection;
        ASSERT_EQ(packet_do(&menu, PF_SHOW), 1);
        EXPECT_EQ(screen_text(10, 5, 4), std::string(c.shown) + "X");
        EXPECT_EQ(screen_cell(10, 5).attr, CALLER_ATTR);
        EXPECT_EQ(screen_cursor_col(), 3);
        EXPECT_EQ(screen_cursor_row(), 7);
        EXPECT_EQ(cursor_depth, 0);
        screen_normal();
    }
}

TEST_F(MenuTest, ShowGoesThroughThePanelOrigin) {
    set_origin(20, 11);
    selection = 1;
    Packet menu = packet_menu(6, 3, &selection, &MODES);
    ASSERT_EQ(packet_do(&menu, PF_SHOW), 1);
    // The origin is itself a position counted from 1, hence 20 + 6 - 1 = 25 and 11 + 3 - 1 = 13.
    EXPECT_EQ(screen_text(25, 13, 3), "USB");
}

TEST_F(MenuTest, LoadFillsEditBufferWithoutDrawing) {
    const std::vector<Cell> before = screen_cells();
    Packet menu = packet_menu(10, 5, &selection, &OTHER);
    selection = 3;
    ASSERT_EQ(packet_do(&menu, PF_NOP), 1);
    // 11 characters of text and 9 blanks make up the menu width of 20.
    EXPECT_STREQ(edit_buffer, "Quit to DOS         ");
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(MenuTest, ChoiceKeysSetSelectionAndLastKey) {
    struct Case {
        const char* name;
        int start;
        std::vector<KeyCode> keys;
        int selection;
        KeyCode last;
    };
    // Here only Left, Right and letters step through the items. Up and Down end the field, and
    // Ctrl+X, which closes a pull-down, does nothing. From 4, Alt+C searches past the end and
    // wraps to the first C at 2.
    std::vector<Case> cases = {
        {"Right steps on", 4, {K_RIGHT, K_ENTER}, 5, K_ENTER},
        {"Up leaves with the new item", 4, {K_RIGHT, K_UP}, 5, K_UP},
        {"Left wraps to the last", 0, {K_LEFT, K_ENTER}, 7, K_ENTER},
        {"Right wraps to the first", 7, {K_RIGHT, K_ENTER}, 0, K_ENTER},
        {"Esc restores", 4, {K_RIGHT, K_RIGHT, K_ESC}, 4, K_ESC},
        {"hot key steps through matches", 0, {'f', 'F', K_ENTER}, 7, K_ENTER},
        {"hot key wraps among matches", 0, {'f', 'f', 'f', K_ENTER}, 6, K_ENTER},
        {"Alt+letter picks and accepts", 4, {key_alt('c')}, 2, K_ENTER},
        {"unbound keys do nothing", 4, {K_CTRL_X, K_END, K_F1, K_TAB, 'z', K_ENTER}, 4, K_ENTER},
    };
    // Left moves from 4 to 3 first, so the case shows that these keys keep the new item, where Esc
    // would go back to 4.
    for (KeyCode k : {KEY_ABORT, K_CTRL_LEFT, K_CTRL_RIGHT, K_UP, K_DOWN, K_HOME, K_PGDN, K_PGUP})
        cases.push_back({"navigation key ends, item kept", 4, {K_LEFT, k}, 3, k});
    Packet menu = packet_menu(10, 5, &selection, &MODES);
    for (const Case& c : cases) {
        // The cases added by the loop share one name; the last key's code tells them apart in a
        // failure message.
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.keys.back()));
        ASSERT_EQ(run(menu, PF_EDIT, c.start, c.keys), 1);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(last_key, c.last);
        EXPECT_EQ(rec.keys_left(), 0u);
        EXPECT_EQ(screen_text(10, 5, 3),
                  std::string(MODE_ITEMS[c.selection]) + (c.selection == 7 ? " " : ""));
        EXPECT_EQ(cursor_depth, 0);
    }
}

TEST_F(MenuTest, ChoiceRedrawsInPlaceWithCursorOnIt) {
    Packet menu = packet_menu(10, 5, &selection, &MODES);
    screen_set_attr(CALLER_ATTR);
    ASSERT_EQ(run(menu, PF_EDIT, 4, {K_RIGHT, K_RIGHT, K_ESC}), 1);
    const char* shown[] = {"AMW", "AMN", "FSK"};
    ASSERT_EQ(rec.shots.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(text_in(rec.shots[i].cells, 10, 5, 3), shown[i]);
        EXPECT_EQ(at(rec.shots[i].cells, 10, 5).attr, CALLER_ATTR);
        EXPECT_EQ(rec.shots[i].col, 10);
        EXPECT_EQ(rec.shots[i].row, 5);
    }
    EXPECT_EQ(screen_text(10, 5, 3), "AMW");  // the restored item is drawn before leaving
}

TEST_F(MenuTest, EmptyChoiceEndsWithoutMoving) {
    Packet menu = packet_menu(10, 5, &selection, &EMPTY);
    const std::vector<Cell> before = screen_cells();
    ASSERT_EQ(run(menu, PF_EDIT, 0, {K_RIGHT, K_LEFT, 'e', K_ENTER}), 1);
    EXPECT_EQ(selection, 0);
    // Enter is reported as Enter even with no items, unlike in a pull-down, which reports K_ESC.
    EXPECT_EQ(last_key, K_ENTER);
    // Only the three blanks of the (title-wide) field are written.
    EXPECT_EQ(changed_outside(before, screen_cells(), 10, 5, 12, 5), 0);
}

TEST_F(MenuTest, MenuPacketWithoutSelectionReportsError) {
    Packet menu = packet_menu(10, 5, nullptr, &MODES);
    // The error line waits for a key, and this Enter answers it.
    script({K_ENTER});
    EXPECT_EQ(packet_do(&menu, PF_SHOW), 0);
    const std::string want = "ERROR:Packet [30, 11] = [P_MCP, PF_SHOW]";
    EXPECT_EQ(screen_text(1, 25, static_cast<int>(want.size())), want);
}

}  // namespace
