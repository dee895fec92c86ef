// The installer's screens on a scripted console: the form, its questions and the refusals of
// check_target_dir on rows 24 and 25.
#include <cstring>
#include <string>

#include "installer/check_target.h"
#include "installer/install_form.h"
#include "installer_fixture.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "tests/unit/panel_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr uint8_t NORMAL = ATTR_NORMAL_DEFAULT;
constexpr uint8_t REVERSE = 0x70;

// The form's values are globals that outlive a call, so SetUp resets them for each test, while
// within a test one call starts from what the last one left. Keys are queued before the call that
// reads them, and the screen is examined after it returns.
class InstallForm : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        install_form_reset();
    }
    void keys(std::initializer_list<KeyCode> list) { con.push_keys(list); }
    static std::string row(int r) {
        std::string text = screen_row_text(r);
        // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
        // an empty string.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    // Fills the field as the form does, blank-padded and without writing a terminator. The text
    // must not be longer than INSTALL_DIR_LEN.
    static void set_dir(const char* text) {
        std::memset(install_dir, ' ', INSTALL_DIR_LEN);
        std::memcpy(install_dir, text, std::strlen(text));
    }
};

struct HookCase {
    KeyCode key;
    int16_t index;
    int result;
};

TEST_F(InstallForm, DoneHookOnlyForEnterBackOnTheFirstField) {
    // Enter on the last field leads round to index 0, and that ends the form. Up or Home can reach
    // index 0 as well, but must not end it.
    const HookCase cases[] = {{K_ENTER, 0, 1}, {K_ENTER, 1, 0}, {K_ENTER, 3, 0},
                              {K_UP, 0, 0},    {K_HOME, 0, 0},  {K_DOWN, 0, 0}};
    for (const HookCase& c : cases) {
        last_key = c.key;
        field_index = c.index;
        EXPECT_EQ(form_done_hook(), c.result) << c.key << " at " << c.index;
    }
}

TEST_F(InstallForm, ShowsTheDefaultsAndEnterWalksThroughTheFields) {
    // One Enter for each of the four fields; the fourth comes back to the first and ends the form.
    keys({K_ENTER, K_ENTER, K_ENTER, K_ENTER});
    EXPECT_TRUE(install_form_edit());
    EXPECT_EQ(con.keys_left(), 0u);
    EXPECT_EQ(row(1), "This program will install TORVA on the specified drive and directory.");
    EXPECT_EQ(row(10), "    Destination Drive: A:");
    EXPECT_EQ(row(11), "Destination Directory: \\TORVA");
    EXPECT_EQ(row(12), "        Primary Radio: FT-767GX");
    EXPECT_EQ(row(13), "     Primary COM port: COM1");
    // screen_cell takes the column first. The directory text starts at column 24, after the 23
    // characters of its label, and is no longer highlighted once the form is left.
    EXPECT_EQ(screen_cell(24, 11).attr, NORMAL);
    EXPECT_EQ(std::string(install_dir), dir_field("\\TORVA"));
}

TEST_F(InstallForm, TypedValuesAndChoicesAreKept) {
    // The b replaces only the letter, so the colon stays. K_CTRL_C comes before the new directory
    // because \HAM is shorter than \TORVA: plain overtyping would leave \HAMVA.
    keys({'b', K_ENTER, K_CTRL_C});
    con.push_text("\\HAM");
    // Right moves the radio from 3 to 4; Left moves the port from 0 round to 3.
    keys({K_ENTER, K_RIGHT, K_ENTER, K_LEFT, K_ENTER});
    EXPECT_TRUE(install_form_edit());
    EXPECT_STREQ(install_drive, "b:");
    EXPECT_EQ(std::string(install_dir), dir_field("\\HAM"));
    EXPECT_EQ(install_radio, 4);  // FT-980
    EXPECT_EQ(install_port, 3);   // COM4, from COM1 to the left
    keys({K_ENTER, K_ENTER, K_ENTER, K_ENTER});
    EXPECT_TRUE(install_form_edit());
    EXPECT_EQ(row(10), "    Destination Drive: b:");
    EXPECT_EQ(row(12), "        Primary Radio: FT-980");
}

TEST_F(InstallForm, EscEscLeavesTheForm) {
    keys({K_ENTER, K_ESC, K_ESC});
    EXPECT_FALSE(install_form_edit());
}

// The chosen answer carries over to the next call, but the result is true only when Yes is
// accepted with Enter.
TEST_F(InstallForm, OnlyYesAcceptedConfirms) {
    keys({K_ENTER});
    EXPECT_FALSE(install_confirmed());  // No at first
    EXPECT_EQ(row(15), "      Is this correct? No");
    keys({K_RIGHT, K_ENTER});
    EXPECT_TRUE(install_confirmed());
    EXPECT_EQ(row(15), "      Is this correct? Yes");
    keys({K_ESC});  // Yes kept from before, but cancelled
    EXPECT_FALSE(install_confirmed());
}

// Here Esc counts as true, the reverse of install_confirmed, so that cancelling either question
// never leads to an installation. Only No accepted with Enter gives false.
TEST_F(InstallForm, ExistingDirectoryQuestion) {
    install_path = "A:\\TORVA";
    keys({K_ENTER});
    EXPECT_TRUE(install_elsewhere_chosen());  // Yes at first
    EXPECT_EQ(row(15), "The directory 'A:\\TORVA' already exists.");
    EXPECT_EQ(row(16), "Do you want to install TORVA in another directory? Yes");
    keys({K_LEFT, K_ENTER});
    EXPECT_FALSE(install_elsewhere_chosen());
    keys({K_ESC});  // No kept from before, but cancelled: not installed there
    EXPECT_TRUE(install_elsewhere_chosen());
    install_working();
    EXPECT_EQ(row(15), "Working...");
    EXPECT_EQ(row(16), "");
}

TEST_F(InstallForm, RefusalsStayOnRow24WithThePromptBelow) {
    ScratchDir scratch;
    ScopedEnv a("TORVA_DRIVE_A", scratch.path().string());
    ScopedEnv b("TORVA_DRIVE_B", std::nullopt);
    struct Refusal {
        const char *drive, *dir, *message;
    };
    file_write(scratch.path() / "AFILE", "x");
    const Refusal refusals[] = {
        {"A:", "TORVA", "ERROR : BAD TORVA directory name"},
        {"A:", "\\..\\TORVA", "ERROR : BAD TORVA directory name"},
        {"B:", "\\TORVA", "ERROR : No directory for drive B: (set TORVA_DRIVE_B)"},
        {"?:", "\\TORVA", "ERROR : BAD drive name"},
        {"A:", "\\AFILE", "ERROR : Not a directory: A:\\AFILE"},
    };
    for (const Refusal& r : refusals) {
        // Clears the previous refusal, so that each row checked comes from this case.
        screen_reset();
        // Two characters only, which leaves the terminator of install_drive in place.
        std::memcpy(install_drive, r.drive, 2);
        set_dir(r.dir);
        EXPECT_EQ(check_target_dir(), -1) << r.dir;
        // The message is centred: "ERROR : BAD drive name" has 22 characters, so it starts at
        // column 39 - 11 = 28 with 27 blanks before it. The prompt's 23 characters give the same
        // column.
        const int col = 39 - static_cast<int>(std::strlen(r.message)) / 2;
        EXPECT_EQ(row(24), std::string(col - 1, ' ') + r.message) << r.dir;
        EXPECT_EQ(screen_cell(col, 24).attr, NORMAL) << r.dir;
        EXPECT_EQ(row(25), std::string(27, ' ') + "Press a key to continue") << r.dir;
        EXPECT_EQ(screen_cell(28, 25).attr, REVERSE) << r.dir;
        EXPECT_EQ(screen_cell(27, 25).attr, NORMAL) << r.dir;
    }
    // The one entry is AFILE, made above.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator{}), 1)
        << "nothing written";
}

TEST_F(InstallForm, CheckSetsThePaths) {
    ScratchDir scratch;
    ScopedEnv a("TORVA_DRIVE_A", scratch.path().string());
    // The extension is dropped, so \TORVA.DIR leads to TORVA in both paths below.
    set_dir("\\TORVA.DIR");
    EXPECT_EQ(check_target_dir(), 0);
    EXPECT_EQ(install_path, "A:\\TORVA");
    // The scratch path is made canonical because install_host has its links resolved, and the
    // temporary directory may itself be reached through one.
    EXPECT_EQ(install_host, fs::canonical(scratch.path()) / "TORVA");
    fs::create_directory(scratch.path() / "TORVA");
    // The results are 0 for a directory still to be made, 1 for one that exists and -1 for a
    // refusal. Only a refusal writes on row 24.
    EXPECT_EQ(check_target_dir(), 1);
    EXPECT_EQ(row(24), "");
}

}  // namespace
