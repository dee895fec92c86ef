// The cell screen's writes: the console's control codes, and cells taken literally.
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ScreenWrite : public testing::Test {
protected:
    void SetUp() override { screen_reset(); }
};

// Every byte but the terminator is one cell in the current attribute, and the cursor moves on
// by one.
TEST_F(ScreenWrite, CellsTakeEveryByteLiterally) {
    for (int byte = 0x01; byte <= 0xFF; ++byte) {
        SCOPED_TRACE(byte);
        screen_set_attr(0x1E);
        screen_goto(10, 5);
        const char text[] = {'a', static_cast<char>(byte), 'b', '\0'};
        screen_write_cells(text);
        EXPECT_EQ(screen_cell(10, 5), (Cell{'a', 0x1E}));
        EXPECT_EQ(screen_cell(11, 5), (Cell{static_cast<uint8_t>(byte), 0x1E}));
        EXPECT_EQ(screen_cell(12, 5), (Cell{'b', 0x1E}));
        EXPECT_EQ(screen_cursor_col(), 13);
        EXPECT_EQ(screen_cursor_row(), 5);
    }
}

// The console write acts on CR, LF, BS and BEL; the cell write shows them.
TEST_F(ScreenWrite, OnlyTheConsoleWriteMovesTheCursorForControls) {
    screen_goto(10, 5);
    screen_write("ab\bc\rd\ne\a");
    EXPECT_EQ(screen_row_text(5).substr(0, 12), "d        ac ");
    EXPECT_EQ(screen_row_text(6).substr(0, 3), " e ");
    screen_goto(10, 8);
    screen_write_cells("ab\bc\rd\ne\a");
    EXPECT_EQ(screen_row_text(8).substr(9, 9), "ab\bc\rd\ne\a");
    EXPECT_EQ(screen_row_text(9), std::string(SCREEN_COLS, ' '));
}

// At the window's right edge both wrap to the next row, once a cell is written past it.
TEST_F(ScreenWrite, CellsWrapAtTheWindowEdge) {
    screen_window(11, 3, 20, 6);
    screen_goto(9, 1);
    screen_write_cells("xy\rz");
    EXPECT_EQ(screen_row_text(3).substr(18, 2), "xy");
    EXPECT_EQ(screen_row_text(4).substr(10, 2), "\rz");
    EXPECT_EQ(screen_cursor_col(), 13);
    EXPECT_EQ(screen_cursor_row(), 4);
}

}  // namespace
