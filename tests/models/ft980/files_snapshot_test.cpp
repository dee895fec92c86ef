// "Load a SnapShot Image" and "Save a SnapShot Image", offline: the dialog, the bytes of the file,
// the header test and the failures.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>

#include "panel/menu.h"
#include "radio/memory_frame.h"
#include "tests/models/ft980/files_fixture.h"

namespace {

constexpr KeyCode ANY_KEY = 'x';

class FilesSnapShot : public FilesTest {
protected:
    // Values away from the defaults in every field the file holds.
    static void values_change() {
        StatusFrameState& s = status_frame_state;
        comment_set(s.band_rows[0], "GEN row");
        std::strcpy(s.band_rows[1].freq, "21.250.00");
        s.band_rows[1].mode = 7;
        comment_set(s.memory_row, "  leading blanks, trailing quote'");
        std::strcpy(memory_table[2].freq, "05.123.45");
        memory_table[2].mode = 2;
        comment_set(memory_table[2], "channel two");
        std::strcpy(memory_table[9].freq, "29.600.00");
        memory_table[9].mode = 1;
        comment_set(memory_table[9], std::string(COMMENT_LENGTH, '#').c_str());
        std::strcpy(s.tune_step, "00.002.50");
        std::strcpy(s.clarifier_freq, "00.001.20");
        s.clarifier_state = 1;
        ft980_frame_state.split_slot = 12;
        s.band_indicator = 3;
        s.memory_digit[0] = '9';
        s.step_target = 1;
        snapshot_reserved = -5;
    }

    // The command with the name accepted at once; with box, a key for the error box too.
    void save(bool box = false) {
        con.push_key(K_ENTER);
        if (box) con.push_key(ANY_KEY);
        snapshot_save();
    }
    void load(bool box = false) {
        con.push_key(K_ENTER);
        if (box) con.push_key(ANY_KEY);
        snapshot_load();
    }
};

TEST_F(FilesSnapShot, SavedWithTheDefaultsIsTheGoldenFile) {
    save();
    EXPECT_EQ(file_bytes("RADIO.SNP"), golden("RADIO.SNP"));
    EXPECT_FALSE(box_shown());
}

TEST_F(FilesSnapShot, TheDialogNamesTheCommand) {
    con.push_keys({K_ENTER, K_ENTER});
    snapshot_save();
    snapshot_load();
    ASSERT_EQ(at_key.size(), 2u);
    for (int command = 0; command < 2; ++command) {
        const Screen& s = at_key[command];
        EXPECT_EQ(screen_row(s, 14).substr(0, 37), "\xC9" + std::string(35, '\xCD') + "\xBB");
        EXPECT_EQ(
            screen_row(s, 15).substr(0, 32),
            std::string("\xBA") + (command == 0 ? "Save" : "Load") + " SnapShot File RADIO.SNP   ");
        EXPECT_EQ(screen_row(s, 17).substr(2, 33), "VALID DOS FILENAMES ONLY, PLEASE!");
        EXPECT_EQ(screen_row(s, 19).substr(1, 31), "Press <RETURN> to accept entry.");
        EXPECT_EQ(screen_row(s, 20).substr(7, 25), "<ESCAPE (twice) to abort.");
        EXPECT_EQ(screen_row(s, 21).substr(0, 37), "\xC8" + std::string(35, '\xCD') + "\xBC");
    }
    EXPECT_EQ(screen_row(screen_cells(), 15), std::string(SCREEN_COLS, ' '));  // closed
}

TEST_F(FilesSnapShot, SaveThenLoadChangesNothing) {
    values_change();
    save();
    const FrameValues saved = FrameValues::now();
    const std::string bytes = file_bytes("RADIO.SNP");
    frame_model().defaults_load();
    snapshot_reserved = 0;
    load();
    EXPECT_FALSE(box_shown());
    EXPECT_TRUE(FrameValues::now() == saved);
    save();
    EXPECT_EQ(file_bytes("RADIO.SNP"), bytes);
}

TEST_F(FilesSnapShot, ACommentWithQuotesAndBlanksSurvives) {
    comment_set(memory_table[3], "it's 'quoted', with a ' and ''");
    save();
    comment_set(memory_table[3], "changed");
    load();
    EXPECT_EQ(std::string(memory_table[3].comment),
              std::string("it's 'quoted', with a ' and ''").append(25, ' '));
}

TEST_F(FilesSnapShot, TheTypedNameIsUsedWithoutTrailingBlanksAndCaseKept) {
    con.push_text("My.Snp      ");
    save();
    EXPECT_STREQ(snapshot_file_name, "My.Snp      ");
    EXPECT_EQ(file_bytes("My.Snp"), golden("RADIO.SNP"));
    struct stat st {};
    EXPECT_NE(stat("RADIO.SNP", &st), 0);
}

TEST_F(FilesSnapShot, OneEscRestoresTheNameTypedSoFar) {
    con.push_keys({'Z', 'Z', K_ESC, K_ENTER});
    snapshot_save();
    EXPECT_STREQ(snapshot_file_name, "RADIO.SNP   ");
    EXPECT_EQ(file_bytes("RADIO.SNP"), golden("RADIO.SNP"));
}

TEST_F(FilesSnapShot, DoubleEscDoesNothing) {
    file_put("RADIO.SNP",
             with_header(golden("RADIO.SNP"), "Snapshot  TORVA980/v0.95" + HEADER_END));
    const std::string before = file_bytes("RADIO.SNP");
    con.push_keys({K_ESC, K_ESC});
    snapshot_save();
    EXPECT_EQ(file_bytes("RADIO.SNP"), before);
    values_change();
    const FrameValues values = FrameValues::now();
    con.push_keys({K_ESC, K_ESC});
    snapshot_load();
    EXPECT_TRUE(FrameValues::now() == values);
    EXPECT_FALSE(box_shown());
}

constexpr const char* OTHER_TAG = "from another model/version";

struct HeaderCase {
    const char* name;
    std::string header;  // up to where the rows begin
    const char* reason;  // what the box says; nullptr: the file loads
};

class FilesSnapShotHeaders : public FilesSnapShot,
                             public testing::WithParamInterface<HeaderCase> {};

// A file of other values under the header; a refused one changes nothing.
TEST_P(FilesSnapShotHeaders, OnlyThisProgramsOwnTagLoads) {
    values_change();
    save();
    const FrameValues in_file = FrameValues::now();
    frame_model().defaults_load();
    snapshot_reserved = 0;
    const FrameValues defaults = FrameValues::now();
    file_put("RADIO.SNP", with_header(file_bytes("RADIO.SNP"), GetParam().header));
    const char* reason = GetParam().reason;
    load(reason != nullptr);
    if (reason == nullptr) {
        EXPECT_TRUE(FrameValues::now() == in_file);
        EXPECT_FALSE(box_shown());
    } else {
        EXPECT_TRUE(FrameValues::now() == defaults);
        EXPECT_EQ(box_message(), std::string("RADIO.SNP   :") + reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, FilesSnapShotHeaders,
    testing::Values(
        HeaderCase{"Own", "SnapShot  TORVA980/v0.95" + HEADER_END, nullptr},
        // The end-of-file byte and the blanks are matched, not required.
        HeaderCase{"OwnWithoutEndByte", "SnapShot  TORVA980/v0.95\r\n", nullptr},
        HeaderCase{"OwnOneBlank", "SnapShot TORVA980/v0.95" + HEADER_END, nullptr},
        HeaderCase{"SmallS", "Snapshot  TORVA980/v0.95" + HEADER_END, "not a SnapShot file"},
        HeaderCase{"ExMemKind", "  ExMems  TORVA980/v0.95" + HEADER_END, "not a SnapShot file"},
        HeaderCase{"OlderTag", "SnapShot  TORVA980/v0.94" + HEADER_END, OTHER_TAG},
        HeaderCase{"NewerTag", "SnapShot  TORVA980/v0.96" + HEADER_END, OTHER_TAG},
        HeaderCase{"OtherModel", "SnapShot  TORVA747/v0.95" + HEADER_END, OTHER_TAG},
        HeaderCase{"LongerTag", "SnapShot  TORVA980/v0.95x" + HEADER_END, OTHER_TAG},
        // The first row's frequency is taken for the tag.
        HeaderCase{"KindOnly", "SnapShot" + HEADER_END, OTHER_TAG}),
    [](const testing::TestParamInfo<HeaderCase>& test_info) { return std::string(test_info.param.name); });

TEST_F(FilesSnapShot, AMissingFileShowsTheSystemsText) {
    const FrameValues before = FrameValues::now();
    load(true);
    EXPECT_EQ(box_message(), "RADIO.SNP   :No such file or directory");
    EXPECT_TRUE(FrameValues::now() == before);
}

TEST_F(FilesSnapShot, AnEmptyFileIsRefused) {
    file_put("RADIO.SNP", "");
    load(true);
    EXPECT_EQ(box_message(), "RADIO.SNP   :file ends early");
}

constexpr size_t HEADER_BYTES = 27;
constexpr size_t ROW_BYTES = 71;
constexpr size_t STATUS_BYTES = 36;  // "00.002.50\r\n 00.001.20\r\n1,12,3,9,1,-5"
constexpr size_t FILE_BYTES = HEADER_BYTES + 13 * ROW_BYTES + STATUS_BYTES;

// The file of values_change cut to `length` bytes, and from row `row` on (13: the status block)
// its first `from` replaced by `to`.
struct RefusedCase {
    const char* name;
    size_t length;
    int row;
    const char* from;  // nullptr: nothing replaced
    const char* to;
    const char* reason;
};

class FilesSnapShotRefused : public FilesSnapShot,
                             public testing::WithParamInterface<RefusedCase> {};

// Nothing of the file is taken: the values and the ExMem list are as before the load.
TEST_P(FilesSnapShotRefused, ChangesNothing) {
    const RefusedCase& c = GetParam();
    values_change();
    save();
    std::string text = file_bytes("RADIO.SNP").substr(0, c.length);
    ASSERT_EQ(file_bytes("RADIO.SNP").size(), FILE_BYTES);
    if (c.from) {
        const size_t at = text.find(c.from, HEADER_BYTES + c.row * ROW_BYTES);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.from), c.to);
    }
    file_put("RADIO.SNP", text);
    frame_model().defaults_load();
    snapshot_reserved = 0;
    const LoadedState before = LoadedState::now();
    load(true);
    EXPECT_EQ(box_message(), std::string("RADIO.SNP   :") + c.reason);
    EXPECT_TRUE(LoadedState::now() == before);
}

constexpr char ENDS_EARLY[] = "file ends early";

INSTANTIATE_TEST_SUITE_P(
    Files, FilesSnapShotRefused,
    testing::Values(
        RefusedCase{"HeaderOnly", HEADER_BYTES, 0, nullptr, nullptr, ENDS_EARLY},
        RefusedCase{"CutInsideTheSixthRow", HEADER_BYTES + 5 * ROW_BYTES + 30, 0, nullptr, nullptr,
                    ENDS_EARLY},
        RefusedCase{"CutAfterSixRows", HEADER_BYTES + 6 * ROW_BYTES, 0, nullptr, nullptr,
                    ENDS_EARLY},
        RefusedCase{"CutInsideTheStatusBlock", FILE_BYTES - 30, 0, nullptr, nullptr, ENDS_EARLY},
        RefusedCase{"LastNumberMissing", FILE_BYTES - 2, 0, nullptr, nullptr, ENDS_EARLY},
        RefusedCase{"RowMismatch", FILE_BYTES, 0, "03.015.56,4,'", "03.700.00;6,'",
                    "damaged line 2"},
        // Channel 3, the seventh row, on the eighth line.
        RefusedCase{"NoClosingQuote", FILE_BYTES, 6, "'\r\n", "\r\n", "damaged line 8"},
        RefusedCase{"StatusMismatch", FILE_BYTES, 13, "1,12,3", "1,12,x", "damaged line 17"}),
    [](const testing::TestParamInfo<RefusedCase>& test_info) { return std::string(test_info.param.name); });

constexpr int COMMENT_COLUMN = 24, FREQ_COLUMN = 9, MODE_COLUMN = 19;
constexpr int CHANNEL_ROW_FIRST = 10;

// The file as an editor that strips trailing blanks and writes LF line ends leaves it.
std::string editor_saved(const std::string& text) {
    std::istringstream lines(text);
    std::string out;
    for (std::string line; std::getline(lines, line); out += line + '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 2 || line.back() != '\'') continue;
        const size_t last = line.find_last_not_of(' ', line.size() - 2);
        line.erase(last + 1, line.size() - 2 - last);
    }
    return out;
}

// A screen row as before with the entry's fields drawn over it: every byte of the comment one
// cell in its place, the row's other cells and the frame's side as they were.
std::string row_drawn(std::string row, const ExMemEntry& entry) {
    std::string mode = MODE_MENU.items[entry.mode];
    mode.resize(static_cast<size_t>(menu_width(&MODE_MENU)), ' ');
    row.replace(FREQ_COLUMN - 1, FREQ_TEXT_CHARS, entry.freq);
    row.replace(MODE_COLUMN - 1, mode.size(), mode);
    row.replace(COMMENT_COLUMN - 1, COMMENT_LENGTH, entry.comment);
    return row;
}

// Bytes below 0x20 and 0x7F that a console would act on, and ones it would show.
constexpr char CONTROLS_COMMENT[] = "bs\x08 soh\x01 bel\x07 esc\x1b ff\x0c tab\t del\x7f";
// What a load makes of it: no control byte reaches the screen or a file saved again.
constexpr char CONTROLS_BLANKED[] = "bs  soh  bel  esc  ff  tab  del ";

// Every comment padded to its 55 characters; the memory frame's rows drawn cell for cell, the
// status frame's comments in place, and nothing below the frames touched.
TEST_F(FilesSnapShot, UnpaddedCommentsLoadPaddedAndAreDrawnInTheirRows) {
    values_change();
    comment_set(memory_table[4], CONTROLS_COMMENT);
    comment_set(memory_table[5], "it's 'quoted'");
    save();
    comment_set(memory_table[4], CONTROLS_BLANKED);
    const FrameValues saved = FrameValues::now();
    const std::string text = editor_saved(file_bytes("RADIO.SNP"));
    ASSERT_NE(text.find("\n21.250.00,7,''\n"), std::string::npos);
    file_put("RADIO.SNP", text);
    frame_model().defaults_load();
    snapshot_reserved = 0;
    status_frame_show(1);
    memory_frame_show(1);
    const Screen before = screen_cells();
    load();
    EXPECT_FALSE(box_shown());
    EXPECT_TRUE(FrameValues::now() == saved);
    const Screen after = screen_cells();
    for (int n = 0; n < MEMORY_TABLE_SIZE; ++n) {
        SCOPED_TRACE(n);
        const int row = CHANNEL_ROW_FIRST + n;
        // Column 1 holds the channel mark, which follows the loaded channel.
        EXPECT_EQ(screen_row(after, row).substr(1),
                  row_drawn(screen_row(before, row), memory_table[n]).substr(1));
    }
    EXPECT_EQ(screen_cell(COMMENT_COLUMN + 2, CHANNEL_ROW_FIRST + 4).ch, ' ');
    const ExMemEntry* status_rows[] = {&status_frame_state.band_rows[0],
                                       &status_frame_state.band_rows[1],
                                       &status_frame_state.memory_row};
    for (int i = 0; i < 3; ++i) {
        const int row = 3 + i;
        EXPECT_EQ(screen_row(after, row).substr(COMMENT_COLUMN - 1),
                  screen_row(before, row)
                      .replace(COMMENT_COLUMN - 1, COMMENT_LENGTH, status_rows[i]->comment)
                      .substr(COMMENT_COLUMN - 1))
            << row;
    }
    for (int row = CHANNEL_ROW_FIRST + MEMORY_TABLE_SIZE; row <= SCREEN_ROWS; ++row)
        EXPECT_EQ(screen_row(after, row), screen_row(before, row)) << row;
}

struct CommentCase {
    const char* name;
    std::string in_file;  // between the quotes
    std::string loaded;   // the comment's 55 characters
};

class FilesSnapShotComments : public FilesSnapShot,
                              public testing::WithParamInterface<CommentCase> {};

// Channel 3's comment: loaded to its full length and drawn cell for cell in its row.
TEST_P(FilesSnapShotComments, LoadToTheFieldsLengthAndDrawAsCells) {
    const CommentCase& c = GetParam();
    ASSERT_EQ(c.loaded.size(), 55u);
    std::string text = golden("RADIO.SNP");
    const size_t quote = text.find('\'', HEADER_BYTES + 6 * ROW_BYTES);
    text.replace(quote, COMMENT_LENGTH + 2, "'" + c.in_file + "'");
    file_put("RADIO.SNP", text);
    memory_frame_show(1);
    const std::string before = screen_row_text(CHANNEL_ROW_FIRST + 3);
    load();
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(std::string(memory_table[3].comment), c.loaded);
    EXPECT_EQ(screen_row_text(CHANNEL_ROW_FIRST + 3), row_drawn(before, memory_table[3]));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FilesSnapShotComments,
    testing::Values(
        CommentCase{"Short", "chan 3", "chan 3" + std::string(49, ' ')},
        CommentCase{"Empty", "", std::string(55, ' ')},
        CommentCase{"QuotesInside", "it's 'x'", "it's 'x'" + std::string(47, ' ')},
        CommentCase{"LongerIsCut", std::string(50, '-') + "0123456789",
                    std::string(50, '-') + "01234"},
        CommentCase{"ControlsBecomeBlanks", CONTROLS_COMMENT,
                    CONTROLS_BLANKED + std::string(55 - std::strlen(CONTROLS_BLANKED), ' ')},
        CommentCase{"Cp437IsKept", "M\x81ller \xb0\xff", "M\x81ller \xb0\xff" + std::string(46, ' ')},
        CommentCase{"NulIsABlank", std::string("a\0b", 3), "a b" + std::string(52, ' ')}),
    [](const testing::TestParamInfo<CommentCase>& test_info) { return std::string(test_info.param.name); });

// Values out of their range, and words that are no frequency text, keep what the frames held.
TEST_F(FilesSnapShot, ValuesOutOfRangeAreNotTaken) {
    struct Case {
        const char* from;
        const char* to;
    };
    const Case status_cases[] = {
        {"0,0,0,4,0,0", "2,0,0,4,0,0"},   {"0,0,0,4,0,0", "0,0,4,4,0,0"},
        {"0,0,0,4,0,0", "0,0,-1,4,0,0"},  {"0,0,0,4,0,0", "0,0,0,10,0,0"},
        {"0,0,0,4,0,0", "0,0,0,-48,0,0"}, {"0,0,0,4,0,0", "0,0,0,4,7,0"},
        {"01.000.00\r\n", "1.000\r\n"},
    };
    const Case row_cases[] = {{"03.015.56,4,'", "1.000.0,4,'"}, {"03.015.56,4,'", "03.015.56,8,'"}};
    auto load_changed = [this](const Case& c) {
        frame_model().defaults_load();
        std::string bytes = golden("RADIO.SNP");
        const size_t at = bytes.rfind(c.from);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, std::strlen(c.from), c.to);
        file_put("RADIO.SNP", bytes);
        load(true);  // a conversion that stops early shows the box
        con.clear_script();
    };
    for (const Case& c : status_cases) {
        SCOPED_TRACE(c.to);
        load_changed(c);
        const FrameValues loaded = FrameValues::now();
        frame_model().defaults_load();
        EXPECT_TRUE(FrameValues::now().status_equal(loaded));
    }
    for (const Case& c : row_cases) {
        SCOPED_TRACE(c.to);
        load_changed(c);
        EXPECT_STREQ(status_frame_state.band_rows[0].freq, "03.015.56");
        EXPECT_EQ(status_frame_state.band_rows[0].mode, 4);
    }
}

// "%10s" may read ten characters: a word that is no frequency text is not taken (the
// clarifier keeps its value) and the numbers follow as usual.
TEST_F(FilesSnapShot, AWideClarifierIsNotTaken) {
    std::string bytes = golden("RADIO.SNP");
    bytes.replace(bytes.find(" 07.214.56\r\n"), 10, "123.456.78");
    file_put("RADIO.SNP", bytes);
    std::strcpy(status_frame_state.clarifier_freq, "01.234.56");
    load();
    EXPECT_STREQ(status_frame_state.clarifier_freq, "01.234.56");
    EXPECT_STREQ(status_frame_state.memory_digit, "4");
    EXPECT_FALSE(box_shown());
}

TEST_F(FilesSnapShot, AFailedSaveKeepsTheOldFile) {
    file_put("RADIO.SNP", "old");
    safe_file_set_writer([](int fd, const void* data, size_t) -> ssize_t {
        if (write(fd, data, 100) < 0) return -1;
        errno = ENOSPC;
        return -1;
    });
    save(true);
    EXPECT_EQ(box_message(), "RADIO.SNP   :No space left on device");
    EXPECT_EQ(file_bytes("RADIO.SNP"), "old");
}

// As an ordinary user: a read-only file, and a writable file in a read-only directory.
TEST_F(FilesSnapShot, ReadOnlyShowsThePermissionTextAndLeavesTheFile) {
    file_put("RADIO.SNP", "old");
    ASSERT_EQ(chmod("RADIO.SNP", 0444), 0);
    ASSERT_EQ(mkdir("ro", 0777), 0);
    file_put("ro/RADIO.SNP", "old");
    ASSERT_EQ(chmod("ro/RADIO.SNP", 0666), 0);
    ASSERT_EQ(chmod("ro", 0555), 0);
    for (const char* name : {"RADIO.SNP   ", "ro/RADIO.SNP"}) {
        std::strcpy(snapshot_file_name, name);
        EXPECT_TRUE(run_unprivileged([this, name] {
            save(true);
            return box_message() == std::string(name) + ":Permission denied";
        })) << name;
    }
    EXPECT_EQ(file_bytes("RADIO.SNP"), "old");
    EXPECT_EQ(file_bytes("ro/RADIO.SNP"), "old");
    chmod("ro", 0777);
}

}  // namespace
