// The frames' junction lines, the status frame's joins and "Menu Bar Only".
#include <string>

#include "frames/frames.h"
#include "radio/memory_frame.h"
#include "radio/status_frame.h"
#include "shell/menu_bar.h"
#include "tests/models/ft980/shell_fixture.h"

namespace {

using Frames = ShellTest;

// Checks the rows where the status and memory frames meet, and how the frames are closed and
// redrawn. The shared frame_flags record which frames are shown, and the look of a common row
// follows from them: row 9 ends in corners under a lone status frame and in tees once the memory
// frame lies below it. The order of the show calls therefore matters in these tests.
const std::string JUNCTION = "\xC3" + std::string(78, '\xC4') + "\xB4";
// Screen columns counted from 1, hence the col - 1 wherever they index a row's string.
constexpr int SEPARATORS[] = {11, 15, 19, 23, 37, 53};

TEST_F(Frames, JunctionLineAtTheCursor) {
    screen_goto(1, 12);
    junction_line();
    EXPECT_EQ(screen_row_text(12), JUNCTION);
    EXPECT_EQ(screen_row_text(11), std::string(80, ' '));
    EXPECT_EQ(screen_row_text(13), std::string(80, ' '));
}

// The memory flag is set by hand with nothing drawn; without the status flag the call must leave
// the blank screen alone.
TEST_F(Frames, JointsNeedTheStatusFrame) {
    frame_flags.memory = 1;
    status_frame_joints();
    EXPECT_EQ(screen_cells(), Screen(SCREEN_ROWS * SCREEN_COLS, Cell{' ', 0x07}));
}

TEST_F(Frames, StatusFrameAloneKeepsItsCorners) {
    status_frame_show(1);
    EXPECT_EQ(frame_flags.status, 1);
    std::string row6 = JUNCTION;
    for (int col : SEPARATORS) row6[col - 1] = '\xC2';
    EXPECT_EQ(screen_row_text(6), row6);
    for (int col : SEPARATORS) {
        EXPECT_EQ(screen_text(col, 7, 1), "\xB3") << col;
        EXPECT_EQ(screen_text(col, 8, 1), "\xB3") << col;
        EXPECT_EQ(screen_text(col, 9, 1), "\xC1") << col;
        EXPECT_EQ(screen_cell(col, 9).attr, 0x0F) << col;
    }
    EXPECT_EQ(screen_text(1, 9, 1), "\xC0");  // the box's own corners: nothing below it
    EXPECT_EQ(screen_text(80, 9, 1), "\xD9");
}

TEST_F(Frames, MemoryFrameTurnsRowNineIntoAJunction) {
    status_frame_show(1);
    memory_frame_show(1);
    // The corners give way to tees, but the upward joins of the separators must survive the
    // redraw.
    std::string row9 = screen_row_text(9);
    EXPECT_EQ(row9.substr(0, 1), "\xC3");
    EXPECT_EQ(row9.substr(79, 1), "\xB4");
    for (int col : SEPARATORS) EXPECT_EQ(row9.substr(col - 1, 1), "\xC1") << col;
    EXPECT_EQ(screen_text(1, 20, 1), "\xC0");
}

TEST_F(Frames, MenuBarOnly) {
    menu_bar_draw();
    status_frame_show(1);
    memory_frame_show(1);
    std::string row1 = screen_row_text(1);
    close_all_frames(1);
    EXPECT_EQ(frame_flags.status, 0);
    EXPECT_EQ(frame_flags.memory, 0);
    EXPECT_EQ(frame_flags.quicklog, 0);
    EXPECT_EQ(frame_flags.exmem, 0);
    EXPECT_EQ(screen_row_text(1), row1);
    EXPECT_EQ(screen_row_text(2), " " + std::string(78, '\xC4') + " ");
    for (int row = 3; row <= SCREEN_ROWS; ++row)
        EXPECT_EQ(screen_row_text(row), std::string(80, ' ')) << row;
    EXPECT_EQ(screen_info().right, SCREEN_COLS);  // the whole screen again
    EXPECT_EQ(screen_info().top, 1);
    // The frames come back whole: the status frame opens its box again.
    status_frame_show(1);
    // A corner here shows that closing cleared the status flag: with the flag still set, only the
    // contents would be redrawn.
    EXPECT_EQ(screen_text(1, 2, 1), "\xDA");
}

TEST_F(Frames, RedrawOnlyTheShownFrames) {
    status_frame_show(1);
    Screen before = screen_cells();
    redraw_frames();
    EXPECT_EQ(screen_cells(), before);
    for (int row = 10; row <= SCREEN_ROWS; ++row)
        EXPECT_EQ(screen_row_text(row), std::string(80, ' ')) << row;
}

}  // namespace
