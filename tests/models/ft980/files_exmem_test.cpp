// "Load ExMem File" and "Save ExMem File": the bytes of the file, the header test, a short file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/models/ft980/files_fixture.h"

namespace {

constexpr KeyCode ANY_KEY = 'x';
constexpr size_t HEADER_BYTES = 27;
constexpr size_t ROW_BYTES = 71;

std::string list_bytes() {
    return std::string(reinterpret_cast<const char*>(exmem_list), sizeof exmem_list);
}

class FilesExMem : public FilesTest {
protected:
    // Every entry different from a fresh start's.
    static void list_fill() {
        for (int i = 0; i < EXMEM_COUNT; ++i) {
            ExMemEntry& e = exmem_list[i];
            std::snprintf(e.freq, sizeof e.freq, "%02d.%03d.00", i % 30, i);
            e.mode = i % 8;
            comment_set(e, ("entry '" + std::to_string(i) + "'").c_str());
        }
    }
    // The command with the name accepted at once; with box, a key for the error box too.
    void save(bool box = false) {
        con.push_key(K_ENTER);
        if (box) con.push_key(ANY_KEY);
        exmem_file_save();
    }
    void load(bool box = false) {
        con.push_key(K_ENTER);
        if (box) con.push_key(ANY_KEY);
        exmem_file_load();
    }
};

TEST_F(FilesExMem, SavedAfterAFreshStartIsTheGoldenFile) {
    save();
    EXPECT_EQ(file_bytes("EXMEMS.EM"), golden("EXMEMS.EM"));
    EXPECT_FALSE(box_shown());
}

// The view's changes reach the list only when stored; the file holds the list.
TEST_F(FilesExMem, TheViewsUnstoredChangesAreNotSaved) {
    comment_set(exmem_view.entry, "only in the frame");
    save();
    EXPECT_EQ(file_bytes("EXMEMS.EM"), golden("EXMEMS.EM"));
}

TEST_F(FilesExMem, TheDialogNamesTheCommand) {
    con.push_key(K_ESC);
    con.push_key(K_ESC);
    exmem_file_load();
    ASSERT_FALSE(at_key.empty());
    EXPECT_EQ(screen_row(at_key[0], 15).substr(0, 29), "\xBALoad ExMem File EXMEMS.EM   ");
    EXPECT_EQ(screen_row(at_key[0], 17).substr(2, 33), "VALID DOS FILENAMES ONLY, PLEASE!");
}

TEST_F(FilesExMem, LoadingRestoresEveryEntryAndShowsEntry00) {
    list_fill();
    save();
    const std::string saved = list_bytes();
    exmem_init();
    exmem_index = 42;
    exmem_load_current();
    load();
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(list_bytes(), saved);
    EXPECT_EQ(exmem_index, 0);
    EXPECT_STREQ(exmem_view.index_digits, "00");
    EXPECT_EQ(screen_text(5, 21, 2), "00");
    EXPECT_EQ(screen_text(9, 21, 9), "00.000.00");
    EXPECT_EQ(screen_text(24, 21, 9), "entry '0'");
}

// A file cut short or with a damaged row changes nothing: the list, the current entry and the
// frame's view stay as they were.
TEST_F(FilesExMem, AFileNotReadInFullChangesNothing) {
    struct Case {
        const char* name;
        size_t length;
        const char* row_51;  // that row's text instead; nullptr: as saved
        const char* reason;
    };
    const Case cases[] = {
        {"FiftyRows", HEADER_BYTES + 50 * ROW_BYTES, nullptr, "EXMEMS.EM   :file ends early"},
        // After the quotes inside its comment, "entry '99'".
        {"CutInsideTheLastComment", HEADER_BYTES + 99 * ROW_BYTES + 68, nullptr,
         "EXMEMS.EM   :file ends early"},
        {"NoClosingQuote", HEADER_BYTES + 100 * ROW_BYTES, "10.111.00,1,'no closing quote\r\n",
         "EXMEMS.EM   :damaged line 52"},
    };
    list_fill();
    save();
    const std::string saved = file_bytes("EXMEMS.EM");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = saved.substr(0, c.length);
        if (c.row_51) text.replace(HEADER_BYTES + 50 * ROW_BYTES, ROW_BYTES, c.row_51);
        file_put("EXMEMS.EM", text);
        exmem_init();
        exmem_index = 7;
        exmem_load_current();
        const LoadedState before = LoadedState::now();
        at_key.clear();
        con.clear_script();
        load(true);
        EXPECT_EQ(box_message(), c.reason);
        EXPECT_TRUE(LoadedState::now() == before);
    }
}

constexpr const char* OTHER_TAG = "from another model/version";

struct HeaderCase {
    const char* name;
    std::string header;  // up to where the rows begin
    const char* reason;  // what the box says; nullptr: the file loads
};

class FilesExMemHeaders : public FilesExMem, public testing::WithParamInterface<HeaderCase> {};

// Accepted when the kind word is exactly "ExMems" and the tag sorts at or before this
// program's own; a refused file changes nothing.
TEST_P(FilesExMemHeaders, AnEqualOrLowerTagLoads) {
    list_fill();
    save();
    const std::string in_file = list_bytes();
    file_put("EXMEMS.EM", with_header(file_bytes("EXMEMS.EM"), GetParam().header));
    exmem_init();
    const std::string fresh = list_bytes();
    exmem_index = 7;
    const char* reason = GetParam().reason;
    load(reason != nullptr);
    if (reason == nullptr) {
        EXPECT_EQ(list_bytes(), in_file);
        EXPECT_EQ(exmem_index, 0);
        EXPECT_FALSE(box_shown());
    } else {
        EXPECT_EQ(list_bytes(), fresh);
        EXPECT_EQ(exmem_index, 7);
        EXPECT_EQ(box_message(), std::string("EXMEMS.EM   :") + reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, FilesExMemHeaders,
    testing::Values(
        HeaderCase{"Own", "  ExMems  TORVA980/v0.95" + HEADER_END, nullptr},
        HeaderCase{"LowerModel", "  ExMems  TORVA747/v0.95" + HEADER_END, nullptr},
        HeaderCase{"OlderVersion", "  ExMems  TORVA980/v0.94" + HEADER_END, nullptr},
        HeaderCase{"ShorterTag", "  ExMems  TORVA980" + HEADER_END, nullptr},
        HeaderCase{"NotRightAligned", "ExMems TORVA767/v0.95" + HEADER_END, nullptr},
        HeaderCase{"NewerVersion", "  ExMems  TORVA980/v0.96" + HEADER_END, OTHER_TAG},
        HeaderCase{"HigherModel", "  ExMems  TORVAMK2/v0.95" + HEADER_END, OTHER_TAG},
        HeaderCase{"LongerTag", "  ExMems  TORVA980/v0.95a" + HEADER_END, OTHER_TAG},
        HeaderCase{"UpperCase", "  EXMEMS  TORVA980/v0.95" + HEADER_END, "not an ExMem file"},
        HeaderCase{"SnapShotKind", "SnapShot  TORVA980/v0.95" + HEADER_END, "not an ExMem file"}),
    [](const testing::TestParamInfo<HeaderCase>& test_info) { return std::string(test_info.param.name); });

TEST_F(FilesExMem, AMissingFileShowsTheSystemsText) {
    load(true);
    EXPECT_EQ(box_message(), "EXMEMS.EM   :No such file or directory");
}

TEST_F(FilesExMem, AFailedSaveKeepsTheOldFile) {
    file_put("EXMEMS.EM", "old");
    safe_file_set_writer([](int fd, const void* data, size_t) -> ssize_t {
        if (write(fd, data, 4000) < 0) return -1;
        errno = EIO;
        return -1;
    });
    save(true);
    EXPECT_EQ(box_message(), "EXMEMS.EM   :Input/output error");
    EXPECT_EQ(file_bytes("EXMEMS.EM"), "old");
}

}  // namespace
