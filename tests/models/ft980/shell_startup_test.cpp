// The title box and the quit dialog.
#include <string>

#include "panel/keyboard.h"
#include "shell/startup.h"
#include "tests/models/ft980/shell_fixture.h"

namespace {

using Splash = ShellTest;

// Checks the title box shown at start and the dialog that confirms quitting. Both run on scripted
// input: push_wait queues a stretch of time without a key, push_key a key, and the console's own
// clock measures what passed. The title box stays on the screen and is read directly, while the
// dialog restores the screen and has to be read from the copy recorded at its first key.
TEST_F(Splash, FourCentredLinesInADoubleBox) {
    // Longer than the title box waits, so it ends by itself without a key.
    con.push_wait(2000);
    show_splash();
    EXPECT_EQ(screen_text(16, 10, 46), "\xC9" + std::string(44, '\xCD') + "\xBB");
    EXPECT_EQ(screen_text(16, 15, 46), "\xC8" + std::string(44, '\xCD') + "\xBC");
    EXPECT_EQ(screen_text(35, 11, 8), "TORVA980");
    EXPECT_EQ(screen_text(23, 12, 33), "For Your Yaesu FT-980 Transceiver");
    EXPECT_EQ(screen_text(33, 13, 12), "Version 0.95");
    EXPECT_EQ(screen_text(16, 14, 1), "\xBA");
    EXPECT_EQ(screen_text(61, 14, 1), "\xBA");
}

TEST_F(Splash, WaitsAboutOneAndAHalfSeconds) {
    con.push_wait(5000);
    const int64_t start = con.now_ms();
    show_splash();
    EXPECT_EQ(con.now_ms() - start, 1500);
}

// The key arrives 300 ms into the wait and ends it early. Two keys are queued to show that just
// the first is consumed.
TEST_F(Splash, AKeyEndsTheWaitAndIsTaken) {
    con.push_wait(300);
    con.push_key('r');
    con.push_key(K_ENTER);
    const int64_t start = con.now_ms();
    show_splash();
    EXPECT_EQ(con.now_ms() - start, 300);
    EXPECT_EQ(con.keys_left(), 1u);  // 'r' is gone; the next key is the menu bar's
}

using QuitDialog = ShellTest;

struct QuitCase {
    const char* name;
    std::vector<KeyCode> keys;
    bool quits;
};

// The dialog opens on Yes. Left and the letter n move the choice and still need Enter, Alt+Y
// accepts at once, and two Esc presses leave without quitting.
class QuitKeys : public ShellTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitKeys, EndsOnlyOnEnterWithYes) {
    const QuitCase& c = GetParam();
    screen_fill_pattern();
    Screen before = screen_cells();
    for (KeyCode k : c.keys) con.push_key(k);
    EXPECT_EQ(quit_dialog(), c.quits);
    EXPECT_EQ(con.keys_left(), 0u);
    EXPECT_EQ(screen_cells(), before);
    EXPECT_TRUE(screen_cursor_visible());
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitKeys,
                         testing::Values(QuitCase{"EnterOnYes", {K_ENTER}, true},
                                         QuitCase{"EnterOnNo", {K_LEFT, K_ENTER}, false},
                                         QuitCase{"BackToYes", {K_LEFT, K_RIGHT, K_ENTER}, true},
                                         QuitCase{"HotKeyN", {'n', K_ENTER}, false},
                                         QuitCase{"AltYChooses", {K_LEFT, key_alt('Y')}, true},
                                         QuitCase{"DoubleEsc", {K_ESC, K_ESC}, false}),
                         [](const testing::TestParamInfo<QuitCase>& test_info) {
                             return std::string(test_info.param.name);
                         });

TEST_F(QuitDialog, LooksAsItShould) {
    con.push_key(K_LEFT);  // the dialog as drawn before the first key
    // After Left the dialog wants another key and the empty queue throws. That failed read records
    // no screen, so at_key holds one.
    EXPECT_THROW(quit_dialog(), HeadlessKeysExhausted);
    ASSERT_EQ(at_key.size(), 1u);
    const Screen& shown = at_key[0];
    EXPECT_EQ(screen_row(shown, 2).substr(4, 40), "\xC9" + std::string(38, '\xCD') + "\xBB");
    EXPECT_EQ(screen_row(shown, 14).substr(4, 40), "\xC8" + std::string(38, '\xCD') + "\xBC");
    EXPECT_EQ(screen_row(shown, 6).substr(5, 38), std::string(38, '\xC4'));
    EXPECT_EQ(screen_row(shown, 10).substr(5, 38), std::string(38, '\xC4'));
    EXPECT_EQ(screen_row(shown, 8).substr(9, 30), "Exit TORVA...are you sure? Yes");
}

// The first call ends on No; the second must not inherit that choice, or a plain Enter would no
// longer quit.
TEST_F(QuitDialog, OpensOnYesEveryTime) {
    con.push_keys({K_LEFT, K_ENTER});
    EXPECT_FALSE(quit_dialog());
    con.push_keys({K_ENTER});
    EXPECT_TRUE(quit_dialog());
}

}  // namespace
