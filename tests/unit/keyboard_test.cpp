/*
 * Scripts keys and waits on the headless console and checks what the keyboard, cursor, highlight,
 * clock and delay functions make of them. A scripted wait stands for a stretch of time without a
 * key, which is when idle work and the clock get their turn. The functions share global state such
 * as last_key and cursor_depth, so the fixture resets the library before each test.
 */
#include "panel_fixture.h"

namespace {

using KeyboardTest = PanelTest;

TEST_F(KeyboardTest, EditReadKeyAppliesAltAndDoubleEscRules) {
    struct Case {
        const char* name;
        std::vector<KeyCode> pressed;
        std::vector<KeyCode> delivered;
    };
    // One press can deliver two keys: Alt+R returns 'R', and the next call returns 13 before 'x'
    // is read. A second Esc in a row becomes KEY_ABORT and ends the pair, so a third is a plain 27
    // again; a key in between also breaks the pair. The last row pins the numeric codes.
    const Case cases[] = {
        {"Alt+R gives R then Enter", {key_alt('r'), 'x'}, {'R', 13, 'x'}},
        {"Alt+digit", {key_alt('0'), key_alt('9')}, {'0', 13, '9', 13}},
        {"Esc Esc Esc", {27, 27, 27}, {27, KEY_ABORT, 27}},
        {"Esc key Esc", {27, 'a', 27}, {27, 'a', 27}},
        {"F1 and Ctrl+Left pass through", {K_F1, K_CTRL_LEFT}, {315, 371}},
    };
    for (const Case& c : cases) {
        keyboard_reset();
        con.clear_script();
        for (KeyCode k : c.pressed) con.push_key(k);
        for (KeyCode want : c.delivered) {
            KeyCode got = edit_read_key();
            EXPECT_EQ(got, want) << c.name;
            EXPECT_EQ(last_key, want) << c.name;
        }
    }
}

// The idle work runs while no key waits, again at once while it has more, and never ahead of a
// key already typed.
TEST_F(KeyboardTest, IdleWorkRunsOnlyWhileNoKeyWaits) {
    // Statics let the lambda count without a capture. With more at 2, it answers true, true, then
    // false, which makes three turns.
    static int turns = 0, more = 0;
    turns = 0;
    more = 2;
    key_idle_work_install([] {
        ++turns;
        return more-- > 0;
    });
    con.push_key('a');
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(turns, 0);
    con.push_wait(100);
    con.push_key('b');
    EXPECT_EQ(read_key(), 'b');
    EXPECT_EQ(turns, 3);  // two turns with more, then the one before the wait
    // Uninstalled so that the work does not run in later tests.
    key_idle_work_install(nullptr);
}

TEST_F(KeyboardTest, ClassificationLeavesCodesFrom128Alone) {
    struct Case {
        KeyCode key;
        KeyCode upcase;
        bool digit, hex, printable, alt;
    };
    // Several codes from 128 up have a low byte that looks like a character: 0x130 ends in 0x30,
    // the digit '0', and 0x141 in 0x41, the letter 'A'. Cutting the code down to a char would
    // misclassify them.
    const Case cases[] = {
        {'a', 'A', false, true, true, false},  {'z', 'Z', false, false, true, false},
        {'7', '7', true, true, true, false},   {'F', 'F', false, true, true, false},
        {'g', 'G', false, false, true, false}, {' ', ' ', false, false, true, false},
        {'~', '~', false, false, true, false}, {127, 127, false, false, false, false},
        {13, 13, false, false, false, false},  {331, 331, false, false, false, false},
        {0x130, 0x130, false, false, false, true}, {0x141, 0x141, false, false, false, false},
        {275, 275, false, false, false, true}, {385, 385, false, false, false, true},
        {306, 306, false, false, false, true}, {271, 271, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(upcase_key(c.key), c.upcase) << c.key;
        EXPECT_EQ(key_is_digit(c.key), c.digit) << c.key;
        EXPECT_EQ(key_is_hex_digit(c.key), c.hex) << c.key;
        EXPECT_EQ(key_is_printable(c.key), c.printable) << c.key;
        EXPECT_EQ(is_alt_key(c.key), c.alt) << c.key;
    }
    EXPECT_EQ(alt_key_char(275), 'R');
    EXPECT_EQ(alt_key_char(385), '0');
    // A code that is no Alt key comes back unchanged.
    EXPECT_EQ(alt_key_char(331), 331);
}

// Each hide needs its own show, while cursor_reset drops all levels at once. The shape must
// survive the hiding.
TEST_F(KeyboardTest, CursorHidingNests) {
    screen_set_cursor_shape({6, 7});
    cursor_hide();
    cursor_hide();
    EXPECT_FALSE(screen_cursor_visible());
    cursor_show();
    EXPECT_FALSE(screen_cursor_visible());
    cursor_show();
    EXPECT_TRUE(screen_cursor_visible());
    EXPECT_EQ(screen_cursor_shape().start, 6);
    EXPECT_EQ(screen_cursor_shape().end, 7);

    cursor_hide();
    cursor_hide();
    cursor_hide();
    cursor_reset();
    EXPECT_TRUE(screen_cursor_visible());
    EXPECT_EQ(cursor_depth, 0);
}

TEST_F(KeyboardTest, HighlightSavesAndRestoresTheAttribute) {
    screen_set_attr(0x1E);
    highlight_begin();
    EXPECT_EQ(screen_info().attr, 0x70);
    EXPECT_TRUE(highlight_on);
    highlight_end();
    EXPECT_EQ(screen_info().attr, 0x1E);
    EXPECT_FALSE(highlight_on);
    set_highlight_attr(0x4F);
    highlight_begin();
    EXPECT_EQ(screen_info().attr, 0x4F);
    highlight_end();
}

TEST_F(KeyboardTest, ClockRunsWhileReadKeyWaits) {
    timer_hook_install();
    clock_enable();
    screen_set_attr(0x1E);
    // Position and attribute are set to known values because drawing the clock must put both back.
    // Its 17 characters fill columns 64 to 80, so the two cells checked below are its ends.
    screen_goto(10, 5);
    con.push_wait(2000);
    con.push_key('k');
    EXPECT_EQ(read_key(), 'k');
    EXPECT_EQ(last_key, 'k');
    // Due at 0, 549, 1098 and 1648 ms: the last drawing shows 17:27:06.
    EXPECT_EQ(screen_text(64, 1, 17), "04/23/89 17:27:06");
    EXPECT_EQ(screen_cell(64, 1).attr, 0x0F);
    EXPECT_EQ(screen_cell(80, 1).attr, 0x0F);
    EXPECT_EQ(screen_info().attr, 0x1E);
    EXPECT_EQ(screen_info().col, 10);
    EXPECT_EQ(screen_info().row, 5);
    EXPECT_TRUE(screen_cursor_visible());
}

// The timer hook alone draws nothing; clock_enable is needed too.
TEST_F(KeyboardTest, ClockStandsStillWhenDisabled) {
    timer_hook_install();
    con.push_wait(2000);
    con.push_key('k');
    read_key();
    EXPECT_EQ(screen_text(64, 1, 17), std::string(17, ' '));
}

TEST_F(KeyboardTest, DelayWaitsOnTheMonotonicClock) {
    int64_t start = con.now_ms();
    delay_ms(0);
    EXPECT_EQ(con.now_ms(), start);
    delay_ms(1000);
    EXPECT_EQ(con.now_ms() - start, 1000);
}

}  // namespace
