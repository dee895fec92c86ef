// "Load a SnapShot Image" and "Save a SnapShot Image", offline: the dialog, the bytes of the file,
// the header test and the failures.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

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
        s.split_slot = 12;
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
    model_defaults_load();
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

struct HeaderCase {
    const char* name;
    std::string header;  // up to where the rows begin
    bool loads;
};

class FilesSnapShotHeaders : public FilesSnapShot,
                             public testing::WithParamInterface<HeaderCase> {};

// A file of other values under the header; a refused one changes nothing.
TEST_P(FilesSnapShotHeaders, OnlyThisProgramsOwnTagLoads) {
    values_change();
    save();
    const FrameValues in_file = FrameValues::now();
    model_defaults_load();
    snapshot_reserved = 0;
    const FrameValues defaults = FrameValues::now();
    file_put("RADIO.SNP", with_header(file_bytes("RADIO.SNP"), GetParam().header));
    load(!GetParam().loads);
    if (GetParam().loads) {
        EXPECT_TRUE(FrameValues::now() == in_file);
        EXPECT_FALSE(box_shown());
    } else {
        EXPECT_TRUE(FrameValues::now() == defaults);
        EXPECT_EQ(box_message(), "RADIO.SNP   :Bad message");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, FilesSnapShotHeaders,
    testing::Values(HeaderCase{"Own", "SnapShot  TORVA980/v0.95" + HEADER_END, true},
                    // The end-of-file byte and the blanks are matched, not required.
                    HeaderCase{"OwnWithoutEndByte", "SnapShot  TORVA980/v0.95\r\n", true},
                    HeaderCase{"OwnOneBlank", "SnapShot TORVA980/v0.95" + HEADER_END, true},
                    HeaderCase{"SmallS", "Snapshot  TORVA980/v0.95" + HEADER_END, false},
                    HeaderCase{"ExMemKind", "  ExMems  TORVA980/v0.95" + HEADER_END, false},
                    HeaderCase{"OlderTag", "SnapShot  TORVA980/v0.94" + HEADER_END, false},
                    HeaderCase{"NewerTag", "SnapShot  TORVA980/v0.96" + HEADER_END, false},
                    HeaderCase{"OtherModel", "SnapShot  TORVA747/v0.95" + HEADER_END, false},
                    HeaderCase{"LongerTag", "SnapShot  TORVA980/v0.95x" + HEADER_END, false},
                    HeaderCase{"KindOnly", "SnapShot" + HEADER_END, false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST_F(FilesSnapShot, AMissingFileShowsTheSystemsText) {
    const FrameValues before = FrameValues::now();
    load(true);
    EXPECT_EQ(box_message(), "RADIO.SNP   :No such file or directory");
    EXPECT_TRUE(FrameValues::now() == before);
}

TEST_F(FilesSnapShot, AnEmptyFileIsRefused) {
    file_put("RADIO.SNP", "");
    load(true);
    EXPECT_EQ(box_message(), "RADIO.SNP   :No data available");
}

// The rows read before the end stay; what follows keeps its value.
TEST_F(FilesSnapShot, ATruncatedFileKeepsTheRowsReadBeforeTheEnd) {
    values_change();
    save();
    const std::string bytes = file_bytes("RADIO.SNP");
    const FrameValues in_file = FrameValues::now();
    model_defaults_load();
    snapshot_reserved = 0;
    const FrameValues defaults = FrameValues::now();
    // Header and the first five rows, and half of the sixth.
    file_put("RADIO.SNP", bytes.substr(0, 27 + 5 * 71 + 30));
    load(true);
    EXPECT_EQ(box_message(), "RADIO.SNP   :No data available");
    const FrameValues now = FrameValues::now();
    EXPECT_EQ(
        std::memcmp(&now.state.band_rows, &in_file.state.band_rows, sizeof now.state.band_rows), 0);
    EXPECT_EQ(std::memcmp(&now.state.memory_row, &in_file.state.memory_row, sizeof(ExMemEntry)), 0);
    EXPECT_EQ(std::memcmp(now.table, in_file.table, 2 * sizeof(ExMemEntry)), 0);
    // Channel 2: frequency and mode read, the comment cut short.
    EXPECT_STREQ(now.table[2].freq, "05.123.45");
    EXPECT_EQ(now.table[2].mode, 2);
    EXPECT_STREQ(now.table[2].comment, defaults.table[2].comment);
    EXPECT_EQ(std::memcmp(now.table + 3, defaults.table + 3, 7 * sizeof(ExMemEntry)), 0);
    EXPECT_STREQ(now.state.tune_step, defaults.state.tune_step);
}

// Rows whose fields do not match the format: the conversion stops, the rest keeps its value.
TEST_F(FilesSnapShot, AMismatchStopsTheConversion) {
    std::string bytes = golden("RADIO.SNP");
    bytes.replace(bytes.find("03.015.56,4,'"), 13, "03.700.00;6,'");
    file_put("RADIO.SNP", bytes);
    comment_set(status_frame_state.band_rows[0], "kept");
    load(true);
    const ExMemEntry& gen = status_frame_state.band_rows[0];
    EXPECT_STREQ(gen.freq, "03.700.00");
    EXPECT_EQ(gen.mode, 4);
    EXPECT_EQ(std::string(gen.comment, 4), "kept");
}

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
        model_defaults_load();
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
        StatusFrameState before = status_frame_state;
        model_defaults_load();
        EXPECT_EQ(std::memcmp(&status_frame_state, &before, sizeof before), 0);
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
