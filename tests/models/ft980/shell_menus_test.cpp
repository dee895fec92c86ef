// The pull-down loop, the menu tree's not-implemented items, and where a return to the menu
// lands.
#include <string>
#include <vector>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "panel/box.h"
#include "panel/keyboard.h"
#include "panel/error_box.h"
#include "frames/frames.h"
#include "shell/menus.h"
#include "panel/root_panel.h"
#include "tests/models/ft980/shell_fixture.h"

namespace {

int runs[2];
void run_first() {
    ++runs[0];
}
void run_second() {
    ++runs[1];
}

const char* const TEST_ITEMS[] = {"First", "Second", nullptr};
const MenuItems TEST_MENU{TEST_ITEMS, "[TEST]"};

// A window over rows 10-14 that a command opens and never closes.
const FrameRecord LEFT_OPEN_FRAME{2, 70, 14};
Packet left_open_window = packet_window(10, 10, &LEFT_OPEN_FRAME);
Packet* const LEFT_OPEN_SHOW[] = {&left_open_window, nullptr};
const Panel LEFT_OPEN{.show = LEFT_OPEN_SHOW};
Packet left_open_panel = packet_panel(1, 1, &LEFT_OPEN);

void open_window_and_fail() {
    packet_do(&left_open_panel, PF_SHOW);
    error_box(ERROR_BOX_TIMEOUT, nullptr);
    ADD_FAILURE() << "the error box came back";
}

class Menus : public ShellTest {
protected:
    int selection = 0;
    Packet menu = packet_menu(20, 5, &selection, &TEST_MENU);

    void SetUp() override {
        ShellTest::SetUp();
        runs[0] = runs[1] = 0;
    }
};

TEST_F(Menus, EnterRunsTheCommandAndShowsTheMenuAgain) {
    const MenuCommand commands[] = {run_first, run_second};
    con.push_keys({K_DOWN, K_ENTER, K_ENTER, K_ESC});
    run_pulldown(&menu, commands);
    EXPECT_EQ(runs[0], 0);
    EXPECT_EQ(runs[1], 2);
    EXPECT_EQ(selection, 1);  // kept for the next time
    EXPECT_EQ(at_key.size(), 4u);
    EXPECT_EQ(screen_cells(), Screen(SCREEN_ROWS * SCREEN_COLS, Cell{' ', 0x07}));
}

TEST_F(Menus, OtherEndingKeysShowTheMenuAgain) {
    const MenuCommand commands[] = {run_first, run_second};
    con.push_keys({24, 25, 26, KEY_ABORT});
    run_pulldown(&menu, commands);
    EXPECT_EQ(runs[0] + runs[1], 0);
    EXPECT_EQ(at_key.size(), 4u);
}

TEST_F(Menus, AltLetterRunsAtOnce) {
    const MenuCommand commands[] = {run_first, run_second};
    con.push_keys({key_alt('S'), K_ESC});
    run_pulldown(&menu, commands);
    EXPECT_EQ(runs[1], 1);
}

TEST_F(Menus, AnArmingLoopResumesAfterAFailure) {
    menu_return_armed = 1;
    const MenuCommand commands[] = {open_window_and_fail, run_second};
    screen_fill_pattern();
    Screen before = screen_cells();
    con.push_keys({K_ENTER, 'x', K_DOWN, K_ENTER, K_ESC});
    EXPECT_NO_THROW(run_pulldown(&menu, commands, true));
    EXPECT_EQ(runs[1], 1);  // the menu went on after the failure
    EXPECT_EQ(windows_open_count(), 0u);
    EXPECT_EQ(screen_cells(), before);
    // Shown again after the key: the same menu over the restored screen.
    ASSERT_EQ(at_key.size(), 5u);
    EXPECT_TRUE(screen_has(at_key[1], "ERROR: CAT system TIMEOUT"));
    EXPECT_EQ(at_key[2], at_key[0]);
}

TEST_F(Menus, OtherLoopsLetTheReturnThrough) {
    menu_return_armed = 1;
    const MenuCommand commands[] = {open_window_and_fail, run_second};
    con.push_keys({K_ENTER, 'x'});
    EXPECT_THROW(run_pulldown(&menu, commands), MenuReturn);
}

TEST_F(Menus, TheMainLoopResumesAfterAFailureOutsideTheRadioMenu) {
    static const MenuHandler handlers[MENU_BAR_COUNT] = {open_window_and_fail, nullptr, nullptr,
                                                         nullptr, nullptr};
    screen_fill_pattern();
    Screen before = screen_cells();
    con.push_keys({K_ENTER, 'x'});
    int16_t index = 0;
    EXPECT_NO_THROW(menu_loop_pass(&index, handlers));
    EXPECT_EQ(menu_return_armed, 1);
    EXPECT_EQ(windows_open_count(), 0u);
    for (int row = 3; row <= SCREEN_ROWS; ++row)
        EXPECT_EQ(screen_row(screen_cells(), row), screen_row(before, row)) << row;
    EXPECT_TRUE(screen_cursor_visible());
}

// A not-implemented item: the box, and after a key the same pull-down over the same screen.
struct UnbuiltCase {
    const char* name;
    void (*menu)();
    std::vector<KeyCode> to_item;  // from the menu's pull-down to the item, then Enter
    int leave;                     // Esc presses that lead back out
};

class NotImplemented : public ShellTest, public testing::WithParamInterface<UnbuiltCase> {};

TEST_P(NotImplemented, ShowsTheBoxAndRestoresTheScreen) {
    const UnbuiltCase& c = GetParam();
    for (KeyCode k : c.to_item) con.push_key(k);
    con.push_key(K_ENTER);
    con.push_key('x');
    for (int i = 0; i < c.leave; ++i) con.push_key(K_ESC);
    c.menu();
    const int box = index_showing("This command is not implemented.");
    ASSERT_GT(box, 0);
    ASSERT_LT(box + 1, static_cast<int>(at_key.size()));
    EXPECT_TRUE(screen_has(at_key[box], "Press a key to continue."));
    EXPECT_EQ(at_key[box + 1], at_key[box - 1]);
    EXPECT_EQ(windows_open_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Items, NotImplemented,
    testing::Values(UnbuiltCase{"RepeaterControl", radio_menu, {'r'}, 1},
                    UnbuiltCase{"ViewALogFile", log_menu, {'v'}, 1},
                    UnbuiltCase{"SearchALogFile", log_menu, {'s'}, 1},
                    UnbuiltCase{"Information", other_menu, {'i'}, 1}),
    [](const testing::TestParamInfo<UnbuiltCase>& test_info) { return std::string(test_info.param.name); });

TEST_F(Menus, MenuBarOnlyFromTheFramesMenu) {
    frame_flags = {1, 1, 0, 0};
    con.push_keys({'r', K_UP, K_ENTER, K_ESC});  // 'm' would pick "Memory Channel Frame" first
    frames_menu();
    EXPECT_EQ(frame_flags.status + frame_flags.memory + frame_flags.quicklog + frame_flags.exmem,
              0);
}

TEST_F(Menus, BothWaysIntoTheSnapShotMenuShareItsSelection) {
    // Other: "Save" chosen, its dialog left with Esc Esc, then both pull-downs.
    con.push_keys({'s', K_ENTER, 's', K_ENTER, K_ESC, K_ESC, K_ESC, K_ESC});
    other_menu();
    at_key.clear();
    con.push_keys({K_ESC});
    snapshot_menu();
    ASSERT_EQ(at_key.size(), 1u);
    const Screen& shown = at_key[0];
    // The pull-down at (2,3): "Save a SnapShot Image" on row 4 in the highlight.
    EXPECT_EQ(screen_row(shown, 4).substr(1, 21), "Save a SnapShot Image");
    EXPECT_EQ(shown[3 * SCREEN_COLS + 1].attr, highlight_attr);
}

// A link failure inside a Radio sub-menu: after the key the Radio pull-down is back, not the
// Update one.
TEST_F(Menus, ALinkFailureResumesTheRadioMenu) {
    cat_set_failure_report([] { error_box(ERROR_BOX_TIMEOUT, nullptr); });
    cat_link_active = 1;  // with no port open: every exchange fails at once
    menu_return_armed = 1;
    con.push_keys({'i', K_ENTER, 'i', K_ENTER, 'x', K_ESC});
    radio_menu();
    const int box = index_showing("ERROR: CAT system TIMEOUT");
    ASSERT_GE(box, 0);
    EXPECT_EQ(screen_row(at_key[box], 14).substr(26, 25), "ERROR: CAT system TIMEOUT");
    ASSERT_EQ(static_cast<size_t>(box) + 2, at_key.size());
    const Screen& after = at_key[box + 1];
    EXPECT_TRUE(screen_has(after, "[RADIO]"));
    EXPECT_FALSE(screen_has(after, "[Update]"));
    EXPECT_EQ(con.keys_left(), 0u);
}

}  // namespace
