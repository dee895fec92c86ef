/*
 * Checks the boxes, windows and progress row drawn on the panel's text screen, by comparing screen
 * cells with expected bytes or with a copy taken beforehand. Boxes are drawn straight with
 * draw_box or through packets run by packet_do. A window packet saves the cells it covers on its
 * first PF_SHOW and puts them back on the next. Windows are placed from the origin that a panel
 * packet leaves behind, so such a packet runs first. Boxes that close before their function
 * returns are seen through a console that copies the screen at the key wait.
 */
#include <array>

#include "panel/error_box.h"
#include "panel/progress_row.h"
#include "panel_fixture.h"

namespace {

using BoxTest = PanelTest;

TEST_F(BoxTest, EachStyleDrawsItsCharacters) {
    // The box spans columns 2 to 6 and rows 3 to 5, so column 4 and row 4 give one cell of each
    // side that is not a corner.
    for (int style = 0; style < 6; ++style) {
        screen_reset();
        draw_box(2, 3, 6, 5, style, 1);
        const BoxStyle& s = box_styles[style];
        EXPECT_EQ(screen_cell(2, 3).ch, s.top_left) << style;
        EXPECT_EQ(screen_cell(6, 3).ch, s.top_right) << style;
        EXPECT_EQ(screen_cell(2, 5).ch, s.bottom_left) << style;
        EXPECT_EQ(screen_cell(6, 5).ch, s.bottom_right) << style;
        EXPECT_EQ(screen_cell(4, 3).ch, s.top) << style;
        EXPECT_EQ(screen_cell(4, 5).ch, s.bottom) << style;
        EXPECT_EQ(screen_cell(2, 4).ch, s.left) << style;
        EXPECT_EQ(screen_cell(6, 4).ch, s.right) << style;
        EXPECT_EQ(screen_cell(2, 3).attr, 0x0F) << style;
    }
    // The loop compares the drawing with the same table it is drawn from, so a wrong entry would
    // pass there. These literal bytes tie the table itself down; in style 5 they also show that
    // top and bottom differ.
    EXPECT_EQ(box_styles[2].top_left, 0xC9);
    EXPECT_EQ(box_styles[5].top, 0xDF);
    EXPECT_EQ(box_styles[5].bottom, 0xDC);
}

TEST_F(BoxTest, FullWidthBoxClearsItsInterior) {
    screen_fill_pattern();
    // An attribute and cursor position unlike the defaults, so that the checks at the end can tell
    // whether draw_box put them back.
    screen_set_attr(0x1E);
    screen_goto(33, 9);
    draw_box(1, 20, 80, 22, 1, 1);
    EXPECT_EQ(screen_cell(1, 20).ch, 0xDA);
    EXPECT_EQ(screen_cell(80, 22).ch, 0xD9);
    for (int col = 2; col <= 79; ++col) {
        EXPECT_EQ(screen_cell(col, 21).ch, ' ');
        EXPECT_EQ(screen_cell(col, 21).attr, 0x1E);
    }
    EXPECT_EQ(screen_cell(1, 21).ch, 0xB3);
    EXPECT_EQ(screen_cell(80, 21).ch, 0xB3);
    // The right edge stands in the last column, where a write can move the cursor on. Attribute,
    // cursor and the screen's limits must all be as they were before the call.
    ScreenInfo info = screen_info();
    EXPECT_EQ(info.attr, 0x1E);
    EXPECT_EQ(info.col, 33);
    EXPECT_EQ(info.row, 9);
    EXPECT_EQ(info.left, 1);
    EXPECT_EQ(info.right, 80);
    EXPECT_EQ(info.bottom, 25);
}

TEST_F(BoxTest, DegenerateBoxesDrawLittleOrNothing) {
    screen_fill_pattern();
    auto before = screen_cells();
    // In turn: left equals right, left 0, top 0, top equals bottom, both reversed, right 81 on 80
    // columns, bottom 26 on 25 rows. A box that does not fit is refused whole, not clipped, so the
    // screen stays equal to the copy.
    for (auto [l, t, r, b] : {std::array{5, 5, 5, 9}, {0, 3, 9, 9}, {3, 0, 9, 9}, {5, 5, 9, 5},
                              {9, 9, 5, 5}, {70, 3, 81, 9}, {3, 20, 9, 26}})
        draw_box(l, t, r, b, 2, 1);
    EXPECT_EQ(screen_cells(), before);

    draw_box(5, 5, 6, 6, 2, 1);  // only the four corners
    EXPECT_EQ(screen_cell(5, 5).ch, 0xC9);
    EXPECT_EQ(screen_cell(6, 5).ch, 0xBB);
    EXPECT_EQ(screen_cell(5, 6).ch, 0xC8);
    EXPECT_EQ(screen_cell(6, 6).ch, 0xBC);
}

TEST_F(BoxTest, BoxPacketIgnoresTheOrigin) {
    // The frame holds style, right column and bottom row. With the box at (3, 4) the lower corner
    // lands on (12, 8), so these are positions and not a width and height.
    static const FrameRecord frame{2, 12, 8};
    static const Panel empty{};
    Packet origin = packet_panel(20, 10, &empty);
    packet_do(&origin, PF_NOP);
    Packet box = packet_box(3, 4, &frame);
    EXPECT_EQ(packet_do(&box, PF_SHOW), 1);
    EXPECT_EQ(screen_cell(3, 4).ch, 0xC9);
    EXPECT_EQ(screen_cell(12, 8).ch, 0xBC);
}

TEST_F(BoxTest, WindowRestoresEveryCellItCovered) {
    screen_fill_pattern();
    auto before = screen_cells();
    static const FrameRecord frame{2, 30, 8};
    Packet win = packet_window(3, 2, &frame);
    // The list ends with a null pointer; showing the panel shows the packets in it.
    Packet* show[] = {&win, nullptr};
    Panel lists{.show = show};
    Packet panel = packet_panel(11, 6, &lists);
    ASSERT_EQ(packet_do(&panel, PF_SHOW), 1);
    EXPECT_EQ(screen_cell(13, 7).ch, 0xC9);  // origin + (3, 2) - 1
    // The frame's far corner follows the origin too: 11 + 30 - 1 = 40 and 6 + 8 - 1 = 13.
    EXPECT_EQ(screen_cell(40, 13).ch, 0xBC);
    EXPECT_EQ(windows_open_count(), 1u);
    screen_set_attr(0x4E);
    // The 23 characters fill columns 15 to 37 of row 9, inside the window's columns 13 to 40.
    // Closing must therefore bring back the saved cells whatever was written over the window
    // since.
    screen_goto(15, 9);
    screen_write("written over the window");
    ASSERT_EQ(packet_do(&win, PF_SHOW), 1);
    EXPECT_FALSE(win.saved);
    EXPECT_EQ(windows_open_count(), 0u);
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(BoxTest, WindowScopeClosesWindowsLeftOpenInReverseOrder) {
    screen_fill_pattern();
    auto before = screen_cells();
    static const FrameRecord outer_frame{1, 40, 12};
    // The inner window lies wholly within the outer one, so its saved cells are cells of the outer
    // window. Closing the outer one first would let the inner one paint those back onto the
    // restored screen.
    static const FrameRecord inner_frame{2, 20, 10};
    Packet outer = packet_window(1, 1, &outer_frame);
    Packet inner = packet_window(10, 5, &inner_frame);
    static const Panel root{};
    Packet origin = packet_panel(1, 1, &root);
    packet_do(&origin, PF_NOP);
    {
        WindowScope scope;
        packet_do(&outer, PF_SHOW);
        packet_do(&inner, PF_SHOW);
        EXPECT_EQ(windows_open_count(), 2u);
    }
    EXPECT_EQ(windows_open_count(), 0u);
    EXPECT_FALSE(outer.saved);
    EXPECT_FALSE(inner.saved);
    EXPECT_EQ(screen_cells(), before);
}

// Keeps a copy of the screen as it is when a key is awaited.
class SnapshotConsole : public HeadlessConsole {
public:
    // Row r of the screen is rows[r - 1]; each wait replaces the copy from the wait before.
    std::vector<std::string> rows;
    KeyCode wait_key(int timeout_ms) override {
        // The copy comes before the base call, which hands over the key that closes the box, or
        // throws when the script has none.
        rows.clear();
        for (int row = 1; row <= SCREEN_ROWS; ++row) rows.push_back(screen_row_text(row));
        return HeadlessConsole::wait_key(timeout_ms);
    }
};

TEST_F(BoxTest, NotImplementedBoxShowsItsMessageThenRestoresTheScreen) {
    SnapshotConsole snap;
    console_set(&snap);
    screen_fill_pattern();
    auto before = screen_cells();
    snap.push_key('z');
    not_implemented_box();
    EXPECT_EQ(screen_cells(), before);
    EXPECT_EQ(last_key, 'z');
    EXPECT_EQ(windows_open_count(), 0u);
    ASSERT_EQ(snap.rows.size(), 25u);
    // Offset 19 and length 42 are columns 20 to 61, so the box runs from row 11 (rows[10]) to row
    // 16 (rows[15]).
    EXPECT_EQ(snap.rows[10].substr(19, 42),
              "\xC9" + std::string(40, '\xCD') + "\xBB");
    EXPECT_EQ(snap.rows[12].substr(24, 32), "This command is not implemented.");
    EXPECT_EQ(snap.rows[14].substr(28, 24), "Press a key to continue.");
    EXPECT_EQ(snap.rows[15].substr(19, 42),
              "\xC8" + std::string(40, '\xCD') + "\xBC");
    EXPECT_EQ(snap.rows[11].substr(19, 42),
              "\xBA" + std::string(40, ' ') + "\xBA");
}

// A failure box never stands above a progress text that no longer holds; the row comes back
// when the work's progress ends.
TEST_F(BoxTest, ErrorBoxClearsTheProgressRow) {
    SnapshotConsole snap;
    console_set(&snap);
    screen_fill_pattern();
    const std::string row25 = screen_row_text(25);
    snap.push_key('z');
    {
        // With two progress rows alive, clearing must reach the cells beneath both; going back one
        // step would show the outer row's text.
        ProgressRow outer, inner;
        outer.show("Reading the radio");
        inner.show("Writing CH 5 (1 of 2)");
        error_box(ERROR_BOX_TIMEOUT, nullptr);
        ASSERT_EQ(snap.rows.size(), 25u);
        EXPECT_EQ(snap.rows[24], row25);
        EXPECT_NE(snap.rows[13].find("ERROR: CAT system TIMEOUT"), std::string::npos);
    }
    EXPECT_EQ(screen_row_text(25), row25);
}

TEST_F(BoxTest, AnAbandonedBoxClosesOnTheWayOut) {
    screen_fill_pattern();
    auto before = screen_cells();
    // No key is queued, so the wait throws while the box is open, and the window must close as the
    // exception passes through.
    EXPECT_THROW(not_implemented_box(), HeadlessKeysExhausted);
    EXPECT_EQ(windows_open_count(), 0u);
    EXPECT_EQ(screen_cells(), before);
}

}  // namespace

namespace {

void fill_with_x() {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        // Placing the cursor for each row keeps the fill independent of where it goes after column
        // 80.
        screen_goto(1, row);
        for (int col = 1; col <= SCREEN_COLS; ++col) screen_putc('X');
    }
}

}  // namespace

// Drawing beneath a window and a pull-down over it: both stay on top as they were, and each
// puts the new cells back when it closes.
TEST_F(BoxTest, DrawingBeneathKeepsWindowsOnTop) {
    screen_fill_pattern();
    static const FrameRecord frame{2, 40, 12};
    Packet window = packet_window(1, 1, &frame);
    static const Panel root{};
    Packet origin = packet_panel(1, 1, &root);
    packet_do(&origin, PF_NOP);
    packet_do(&window, PF_SHOW);
    // A character and an attribute byte for each of 21 columns and 6 rows. The pull-down overlaps
    // the window in columns 30 to 40, so part of what is saved here is window.
    uint8_t pulldown_saved[2 * 21 * 6];
    screen_save_rect(30, 5, 50, 10, pulldown_saved);
    windows_cover(pulldown_saved, 30, 5, 50, 10);
    draw_box(30, 5, 50, 10, 2, 1);
    const auto looks = screen_cells();

    // The X's must reach the screen where nothing covers it, and the saved cells where something
    // does.
    windows_draw_beneath(fill_with_x);
    const auto covered = [](int col, int row) {
        return (col <= 40 && row <= 12) || (col >= 30 && col <= 50 && row >= 5 && row <= 10);
    };
    const auto after = screen_cells();
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        for (int col = 1; col <= SCREEN_COLS; ++col) {
            const size_t i = static_cast<size_t>((row - 1) * SCREEN_COLS + col - 1);
            if (covered(col, row))
                ASSERT_EQ(after[i].ch, looks[i].ch) << col << "," << row;
            else
                ASSERT_EQ(after[i].ch, 'X') << col << "," << row;
        }

    // Closing goes from the top down. The pull-down's buffer holds window cells for columns 30 to
    // 40, which would be painted back over the X's if the window were closed first.
    screen_restore_rect(30, 5, 50, 10, pulldown_saved);
    windows_uncover(pulldown_saved);
    packet_do(&window, PF_SHOW);
    EXPECT_EQ(windows_open_count(), 0u);
    for (int row = 1; row <= SCREEN_ROWS; ++row) EXPECT_EQ(screen_row_text(row), std::string(80, 'X'));
}
