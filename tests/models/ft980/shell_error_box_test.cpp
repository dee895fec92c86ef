// The error box: its text, the screen put back, and where control goes after the key.
#include <cerrno>
#include <cstring>
#include <string>

#include "panel/keyboard.h"
#include "platform/screen.h"
#include "panel/error_box.h"
#include "tests/models/ft980/shell_fixture.h"

namespace {

using ErrorBox = ShellTest;

// Checks a message box that waits for a key, and the centring of text in a text window. A headless
// console hands out queued keys, and the fixture stores the screen whenever one is read, so a box
// that is gone by the time the call returns can still be inspected. Keys must therefore be queued
// before the call. After its key the box either returns to the caller or throws MenuReturn,
// depending on the shared flag menu_return_armed, which the fixture clears before and after a
// test.
struct BoxCase {
    const char* name;
    int kind;
    const char* file;
    int error;
    std::string message;
    int column;
    const char* reason = nullptr;  // given to error_box_file instead of errno's text
};

class ErrorBoxText : public ShellTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(ErrorBoxText, CentredOnRowFourteen) {
    const BoxCase& c = GetParam();
    screen_fill_pattern();
    Screen before = screen_cells();
    con.push_key('x');
    // Set right before the call so that none of the test's own set-up can overwrite it.
    errno = c.error;
    if (c.reason)
        error_box_file(c.file, c.reason);
    else
        error_box(c.kind, c.file);

    // One key read means one recorded screen; the assertion also guards the index 0 below.
    ASSERT_EQ(at_key.size(), 1u);
    const Screen& shown = at_key[0];
    std::string row14 = screen_row(shown, 14);
    // Columns count from 1, string offsets from 0. The message starts at 39 less half its length,
    // rounded down: 25 characters give 39 - 12 = 27.
    EXPECT_EQ(row14.substr(c.column - 1, c.message.size()), c.message);
    EXPECT_EQ(row14.substr(c.column - 2, 1), " ");
    EXPECT_EQ(row14.substr(17, 1), "\xBA");  // the window's sides at columns 18 and 60
    EXPECT_EQ(row14.substr(59, 1), "\xBA");
    EXPECT_EQ(screen_row(shown, 11).substr(17, 43), "\xC9" + std::string(41, '\xCD') + "\xBB");
    EXPECT_EQ(screen_row(shown, 16).substr(27, 24), "Press a key to continue.");
    EXPECT_EQ(screen_cells(), before);  // exactly as it was
    EXPECT_EQ(last_key, 'x');
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ErrorBoxText,
    testing::Values(
        BoxCase{"Timeout", ERROR_BOX_TIMEOUT, nullptr, 0, "ERROR: CAT system TIMEOUT", 27},
        BoxCase{"Internal", ERROR_BOX_INTERNAL, nullptr, 0, "ERROR: INTERNAL CAT system", 26},
        // 11 + 1 + 25 characters: 39 - 18.
        BoxCase{"File", ERROR_BOX_FILE, "SESSION.LOG", ENOENT,
                "SESSION.LOG:No such file or directory", 21},
        // The name field's trailing blanks are kept.
        BoxCase{"FileNameWithBlanks", ERROR_BOX_FILE, "RADIO.SNP   ", EACCES,
                "RADIO.SNP   :Permission denied", 24},
        // A reason of the caller's instead of the stale errno; 12 + 1 + 26 characters.
        BoxCase{"FileWithReason", ERROR_BOX_FILE, "RADIO.SNP   ", ENOENT,
                "RADIO.SNP   :from another model/version", 20, "from another model/version"},
        BoxCase{"FileWithReasonNoName", ERROR_BOX_FILE, "", ENOENT, ":file ends early", 31,
                "file ends early"}),
    [](const testing::TestParamInfo<BoxCase>& c) { return std::string(c.param.name); });

TEST_F(ErrorBox, OtherKindsShowNothing) {
    // No key is queued, so a kind that did open the box would run the console out of keys as well.
    for (int kind : {-1, 0, 3, 5, 8}) error_box(kind, "X");
    EXPECT_EQ(screen_cells(), Screen(SCREEN_ROWS * SCREEN_COLS, Cell{' ', 0x07}));
    EXPECT_TRUE(at_key.empty());  // no key was awaited
}

TEST_F(ErrorBox, ReturnsToItsCallerBeforeTheLoopIsArmed) {
    con.push_key(K_ENTER);
    EXPECT_NO_THROW(error_box(ERROR_BOX_TIMEOUT, nullptr));
    EXPECT_EQ(con.keys_left(), 0u);
}

TEST_F(ErrorBox, ReturnsToTheMenuOnceArmed) {
    menu_return_armed = 1;
    screen_fill_pattern();
    Screen before = screen_cells();
    con.push_key(K_ENTER);
    EXPECT_THROW(error_box(ERROR_BOX_TIMEOUT, nullptr), MenuReturn);
    EXPECT_EQ(screen_cells(), before);  // the box is closed before the return
    EXPECT_EQ(windows_open_count(), 0u);
}

// No box is involved here: the flag alone decides between returning and throwing.
TEST_F(ErrorBox, ReturnToMenuDoesNothingUnarmed) {
    EXPECT_NO_THROW(return_to_menu());
    menu_return_armed = 1;
    EXPECT_THROW(return_to_menu(), MenuReturn);
}

// Longer than a screen row, to show the cut. It has to outlive the cases, which keep just the
// pointer from c_str().
const std::string LONG_TEXT(90, 'x');

// The window's left and right bound the centring, while column counts on the whole screen: window
// column 17 of the window 21-60 is 21 + 17 - 1 = 37.
struct CentreCase {
    const char* texts[3];  // up to three, the rest nullptr
    int left, right;
    int column;  // absolute
    std::string shown;
};

class PrintCentered : public ShellTest, public testing::WithParamInterface<CentreCase> {};

TEST_P(PrintCentered, InTheTextWindow) {
    const CentreCase& c = GetParam();
    screen_window(c.left, 1, c.right, SCREEN_ROWS);
    screen_goto(1, 5);
    print_centered({c.texts[0], c.texts[1], c.texts[2]});
    screen_window(1, 1, SCREEN_COLS, SCREEN_ROWS);
    std::string row = screen_row_text(5);
    const size_t at = static_cast<size_t>(c.column - 1);
    EXPECT_EQ(row.substr(at, c.shown.size()), c.shown);
    EXPECT_EQ(row.substr(0, at), std::string(at, ' '));
    // For the 90-character text, at is 0 and 80 characters show; substr(80) of an 80-character
    // string is empty, not an error.
    EXPECT_EQ(row.substr(at + c.shown.size()), std::string(80 - at - c.shown.size(), ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintCentered,
    testing::Values(CentreCase{{"TORVA980"}, 1, 80, 35, "TORVA980"},
                    CentreCase{{"Version 0.95"}, 1, 80, 33, "Version 0.95"},
                    CentreCase{{"ab", "cd", "e"}, 1, 80, 37, "abcde"},
                    CentreCase{{"ab", "", "cd"}, 1, 80, 38, "ab"},  // an empty text ends the list
                    CentreCase{{"ab", nullptr, "cd"}, 1, 80, 38, "ab"},
                    CentreCase{{"abcd"}, 21, 60, 37, "abcd"},  // window column (60 - 21) / 2 - 2
                    CentreCase{{LONG_TEXT.c_str()}, 1, 80, 1, std::string(80, 'x')}));

}  // namespace
