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

TEST_F(FilesExMem, AFileOfFiftyRowsReplacesFiftyEntries) {
    list_fill();
    save();
    const std::string filled = list_bytes();
    file_put("EXMEMS.EM", file_bytes("EXMEMS.EM").substr(0, HEADER_BYTES + 50 * ROW_BYTES));
    exmem_init();
    const std::string fresh = list_bytes();
    exmem_index = 7;
    load(true);
    EXPECT_EQ(box_message(), "EXMEMS.EM   :No data available");
    const size_t half = 50 * sizeof(ExMemEntry);
    EXPECT_EQ(list_bytes().substr(0, half), filled.substr(0, half));
    EXPECT_EQ(list_bytes().substr(half), fresh.substr(half));
    EXPECT_EQ(exmem_index, 7);
}

struct HeaderCase {
    const char* name;
    std::string header;  // up to where the rows begin
    bool loads;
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
    load(!GetParam().loads);
    if (GetParam().loads) {
        EXPECT_EQ(list_bytes(), in_file);
        EXPECT_EQ(exmem_index, 0);
        EXPECT_FALSE(box_shown());
    } else {
        EXPECT_EQ(list_bytes(), fresh);
        EXPECT_EQ(exmem_index, 7);
        EXPECT_EQ(box_message(), "EXMEMS.EM   :Bad message");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, FilesExMemHeaders,
    testing::Values(HeaderCase{"Own", "  ExMems  TORVA980/v0.95" + HEADER_END, true},
                    HeaderCase{"LowerModel", "  ExMems  TORVA747/v0.95" + HEADER_END, true},
                    HeaderCase{"OlderVersion", "  ExMems  TORVA980/v0.94" + HEADER_END, true},
                    HeaderCase{"ShorterTag", "  ExMems  TORVA980" + HEADER_END, true},
                    HeaderCase{"NotRightAligned", "ExMems TORVA767/v0.95" + HEADER_END, true},
                    HeaderCase{"NewerVersion", "  ExMems  TORVA980/v0.96" + HEADER_END, false},
                    HeaderCase{"HigherModel", "  ExMems  TORVAMK2/v0.95" + HEADER_END, false},
                    HeaderCase{"LongerTag", "  ExMems  TORVA980/v0.95a" + HEADER_END, false},
                    HeaderCase{"UpperCase", "  EXMEMS  TORVA980/v0.95" + HEADER_END, false},
                    HeaderCase{"SnapShotKind", "SnapShot  TORVA980/v0.95" + HEADER_END, false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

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
