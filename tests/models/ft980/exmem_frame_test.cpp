// The extended memories: the list at start, empty and link entries, the Extended Memory Frame,
// its editor's jumps and "Clear ExMem List", offline.
#include "memories/exmem_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "memories/exmem_list_ops.h"
#include "radio/memory_frame.h"
#include "tests/models/ft980/screen_fixture.h"

namespace {

const char* const GREETING = "Extended memories give you 100-channel ability";

std::string padded(const std::string& text, size_t width) {
    return text + std::string(width - text.size(), ' ');
}

// Row 21 of the frame as the layout places the texts: the box sides at 1 and 80, "EM" at 2,
// the index at 5, the frequency at 9, the mode at 19 and the comment at 24.
std::string frame_row(const std::string& digits, const std::string& freq, const std::string& mode,
                      const std::string& comment) {
    std::string row(SCREEN_COLS, ' ');
    const std::vector<std::pair<int, std::string>> texts = {
        {1, "\xB3"}, {2, "EM"}, {5, digits}, {9, freq}, {19, mode}, {24, comment}, {80, "\xB3"}};
    for (const auto& [col, text] : texts) row.replace(col - 1, text.size(), text);
    return row;
}

// Row 21 showing an empty entry as at start.
std::string empty_row(const std::string& digits) {
    return frame_row(digits, "01.000.00", "LSB", padded("~", 55));
}

void entry_set(int index, const char* freq, int mode, const char* comment) {
    std::strcpy(exmem_list[index].freq, freq);
    exmem_list[index].mode = mode;
    comment_set(exmem_list[index], comment);
}

class ExMem : public OfflineScreens {
protected:
    void SetUp() override {
        OfflineScreens::SetUp();
        exmem_init();
    }

    // Marks every entry empty.
    static void all_empty() {
        for (ExMemEntry& entry : exmem_list) comment_set(entry, "~");
    }
};

TEST_F(ExMem, StartValues) {
    EXPECT_EQ(exmem_index, 0);
    EXPECT_STREQ(exmem_view.index_digits, "00");
    EXPECT_STREQ(exmem_list[0].freq, "07.310.00");
    EXPECT_EQ(exmem_list[0].mode, 4);
    EXPECT_EQ(exmem_list[0].comment, padded(GREETING, 55));
    for (int n = 1; n < EXMEM_COUNT; ++n) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(exmem_list[n].freq, "01.000.00");
        EXPECT_EQ(exmem_list[n].mode, 0);
        EXPECT_EQ(exmem_list[n].comment, padded("~", 55));
    }
}

struct ShowCase {
    const char* name;
    int index;
    const char* freq;  // nullptr: the entry as at start
    int mode;
    const char* comment;
    std::string row;  // row 21 afterwards
};

const ShowCase SHOW_CASES[] = {
    {"greeting", 0, nullptr, 0, nullptr, frame_row("00", "07.310.00", "AMW", padded(GREETING, 55))},
    {"empty", 1, nullptr, 0, nullptr, empty_row("01")},
    {"link", 57, "14.230.00", 7, "^3 back to three",
     frame_row("57", "14.230.00", "FM ", padded("^3 back to three", 55))},
    {"last", 99, "29.999.99", 6, "RTTY", frame_row("99", "29.999.99", "FSK", padded("RTTY", 55))},
};

TEST_F(ExMem, FrameShowsTheCurrentEntry) {
    for (const ShowCase& c : SHOW_CASES) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.freq) entry_set(c.index, c.freq, c.mode, c.comment);
        exmem_frame_show(1);
        exmem_index = static_cast<int16_t>(c.index);
        exmem_show();
        EXPECT_EQ(screen_row_text(21), c.row);
        EXPECT_EQ(screen_row_text(20), "\xDA" + std::string(78, '\xC4') + "\xBF");
        EXPECT_EQ(screen_row_text(22), "\xC0" + std::string(78, '\xC4') + "\xD9");
        EXPECT_EQ(screen_cell(1, 20).attr & 0x08, 0x08);  // high intensity
        EXPECT_EQ(screen_cell(9, 21).attr & 0x08, 0);
        EXPECT_EQ(frame_flags.exmem, 1);
    }
}

struct JunctionCase {
    const char* name;
    bool memory_first;  // the memory frame opened before the extended-memory frame
    bool memory_after;  // ... or after it
    std::string row20;
};

const JunctionCase JUNCTION_CASES[] = {
    {"alone", false, false, "\xDA" + std::string(78, '\xC4') + "\xBF"},
    {"memory_shown", true, false, "\xC3" + std::string(78, '\xC4') + "\xB4"},
    {"memory_opened_later", false, true, "\xC3" + std::string(78, '\xC4') + "\xB4"},
};

TEST_F(ExMem, JunctionWithTheMemoryFrame) {
    for (const JunctionCase& c : JUNCTION_CASES) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.memory_first) memory_frame_show(1);
        exmem_frame_show(1);
        if (c.memory_after) memory_frame_show(1);
        EXPECT_EQ(screen_row_text(20), c.row20);
        EXPECT_EQ(screen_cell(1, 20).attr & 0x08, 0x08);
    }
}

// Called again, the frame draws the view as it is: neither the box nor the list is read again.
TEST_F(ExMem, RedrawShowsTheViewOnly) {
    exmem_frame_show(1);
    screen_goto(1, 20);
    screen_putc('X');
    std::strcpy(exmem_list[0].freq, "14.000.00");
    std::strcpy(exmem_view.entry.freq, "21.000.00");
    exmem_frame_show(1);
    EXPECT_EQ(screen_text(1, 20, 1), "X");
    EXPECT_EQ(screen_text(9, 21, 9), "21.000.00");
    exmem_frame_show(0);
    EXPECT_EQ(screen_text(9, 21, 9), "21.000.00");
    EXPECT_STREQ(exmem_list[0].freq, "14.000.00");
}

struct LinkCase {
    const char* comment;
    bool link;
    int target;
};

const LinkCase LINK_CASES[] = {
    {"^7", true, 7},
    {"^07 the seventh", true, 7},
    {"^99", true, 99},
    {"^0", true, 0},
    {"^000000000000000000000000000000000000000000000000042", true, 42},
    {"^120", false, 0},
    {"^100", false, 0},
    {"^99999999999999999999999999999999999999999999999999", false, 0},
    {"^x", false, 0},
    {"^", false, 0},
    {" ^7", false, 0},
    {"~^7", false, 0},
};

TEST_F(ExMem, FollowLink) {
    for (const LinkCase& c : LINK_CASES) {
        SCOPED_TRACE(c.comment);
        exmem_index = 30;
        comment_set(exmem_list[30], c.comment);
        EXPECT_EQ(exmem_follow_link(), c.link);
        EXPECT_EQ(exmem_index, c.link ? c.target : 30);
        EXPECT_STREQ(exmem_view.index_digits, "00");  // the view is not loaded
    }
}

// The link is read from the list, not from the view.
TEST_F(ExMem, FollowLinkReadsTheList) {
    comment_set(exmem_view.entry, "^7");
    EXPECT_FALSE(exmem_follow_link());
    EXPECT_EQ(exmem_index, 0);
}

struct UsedCase {
    const char* name;
    std::vector<std::pair<int, const char*>> comments;  // on top of an empty list
    int start;
    bool next;  // exmem_next_used, else exmem_prev_used
    bool found;
    int index;     // current afterwards
    bool by_link;  // reached by a link: the view is not loaded
};

const UsedCase USED_CASES[] = {
    {"next", {{3, "a"}, {7, "b"}}, 3, true, true, 7, false},
    {"next_wraps", {{3, "a"}, {7, "b"}}, 7, true, true, 3, false},
    {"prev_wraps", {{3, "a"}, {7, "b"}}, 3, false, true, 7, false},
    {"from_an_empty_entry", {{3, "a"}}, 50, true, true, 3, false},
    {"only_itself", {{42, "a"}}, 42, true, true, 42, false},
    {"link_first", {{5, "^2"}, {6, "used"}}, 5, true, true, 2, true},
    {"link_backwards", {{5, "^60"}, {4, "used"}}, 5, false, true, 60, true},
    {"not_a_link", {{5, "^200"}, {9, "used"}}, 5, true, true, 9, false},
    {"all_empty_next", {}, 17, true, false, 17, false},
    {"all_empty_prev", {}, 0, false, false, 0, false},
};

TEST_F(ExMem, NextAndPreviousUsed) {
    for (const UsedCase& c : USED_CASES) {
        SCOPED_TRACE(c.name);
        all_empty();
        for (const auto& [index, comment] : c.comments) comment_set(exmem_list[index], comment);
        exmem_index = static_cast<int16_t>(c.start);
        EXPECT_EQ(c.next ? exmem_next_used() : exmem_prev_used(), c.found);
        EXPECT_EQ(exmem_index, c.index);
        if (!c.by_link) {
            char digits[3] = {static_cast<char>('0' + c.index / 10),
                              static_cast<char>('0' + c.index % 10), '\0'};
            EXPECT_STREQ(exmem_view.index_digits, digits);
            EXPECT_STREQ(exmem_view.entry.comment, exmem_list[c.index].comment);
        }
    }
}

// The editor: keys typed in the frame, the frame and cursor recorded at every key read.
class ExMemEdit : public ExMem {
protected:
    struct AtKey {
        std::string row;
        int col;
    };
    std::vector<AtKey> at_key;

    void SetUp() override {
        ExMem::SetUp();
        at_key.clear();
        con.probe = [this] { at_key.push_back({screen_row_text(21), screen_cursor_col()}); };
        exmem_frame_show(1);
    }

    // Runs the editor on keys, then Ctrl+W; the frame and cursor as Ctrl+W was read.
    AtKey edit(const std::vector<KeyCode>& keys) {
        for (KeyCode key : keys) con.push_key(key);
        con.push_key(KEY_ABORT);
        exmem_edit();
        return at_key.empty() ? AtKey{} : at_key.back();
    }
};

constexpr int INDEX_COL = 5, FREQ_COL = 9, COMMENT_COL = 24;

struct JumpCase {
    const char* name;
    std::vector<KeyCode> keys;
    int index;  // current afterwards
    std::string row;
    int col;  // cursor at the last key
};

const std::string START_ROW = frame_row("00", "07.310.00", "AMW", padded(GREETING, 55));

const JumpCase JUMP_CASES[] = {
    {"down", {K_DOWN}, 1, empty_row("01"), INDEX_COL},
    {"up_wraps", {K_UP}, 99, empty_row("99"), INDEX_COL},
    {"down_up", {K_DOWN, K_DOWN, K_UP}, 1, empty_row("01"), INDEX_COL},
    {"typed_index", {'4', '2', K_ENTER}, 42, empty_row("42"), INDEX_COL},
    {"typed_index_zero", {K_DOWN, '0', '0', K_ENTER}, 0, START_ROW, INDEX_COL},
    {"enter_in_index_stays", {K_ENTER}, 0, START_ROW, INDEX_COL},
    {"down_in_frequency", {K_CTRL_RIGHT, K_DOWN}, 1, empty_row("01"), FREQ_COL},
    {"up_in_comment", {K_CTRL_RIGHT, K_ENTER, K_ENTER, K_UP}, 99, empty_row("99"), COMMENT_COL},
    {"enter_moves_on", {K_CTRL_RIGHT, K_ENTER, K_ENTER}, 0, START_ROW, COMMENT_COL},
    {"enter_wraps_to_index", {K_CTRL_RIGHT, K_ENTER, K_ENTER, K_ENTER}, 0, START_ROW, INDEX_COL},
};

TEST_F(ExMemEdit, Jumps) {
    for (const JumpCase& c : JUMP_CASES) {
        SCOPED_TRACE(c.name);
        SetUp();
        const AtKey last = edit(c.keys);
        EXPECT_EQ(exmem_index, c.index);
        EXPECT_EQ(last.row, c.row);
        EXPECT_EQ(last.col, c.col);
        EXPECT_EQ(con.keys_left(), 0u);
    }
}

// A change reaches the list when the editor moves to another entry.
TEST_F(ExMemEdit, MovingStoresTheChange) {
    const AtKey last = edit(
        {K_CTRL_RIGHT, '1', '4', '2', '5', '0', K_ENTER, K_ENTER, 'N', 'e', 't', K_DOWN, K_UP});
    EXPECT_STREQ(exmem_list[0].freq, "14.250.00");
    EXPECT_EQ(exmem_list[0].comment, padded(std::string("Net") + (GREETING + 3), 55));
    EXPECT_EQ(last.row, frame_row("00", "14.250.00", "AMW", exmem_list[0].comment));
    EXPECT_STREQ(exmem_list[1].freq, "01.000.00");
}

// Typing an index and Enter stores the entry being left, not the one jumped to.
TEST_F(ExMemEdit, JumpStoresTheEntryLeft) {
    const AtKey last = edit({K_CTRL_RIGHT, '2', '1', K_HOME, '4', '2', K_ENTER});
    EXPECT_STREQ(exmem_list[0].freq, "21.310.00");
    EXPECT_STREQ(exmem_list[42].freq, "01.000.00");
    EXPECT_EQ(exmem_index, 42);
    EXPECT_EQ(last.row, empty_row("42"));
}

// Leaving with Esc twice: the field being edited goes back, the fields accepted before stay,
// and the list holds what the frame shows although no move to another entry stored them.
TEST_F(ExMemEdit, DoubleEscKeepsTheAcceptedFields) {
    con.push_keys(
        {K_CTRL_RIGHT, '2', '1', K_CTRL_RIGHT, K_CTRL_RIGHT, 'Q', 'R', 'M', K_ESC, K_ESC});
    exmem_edit();
    EXPECT_STREQ(exmem_list[0].freq, "21.310.00");
    EXPECT_EQ(exmem_list[0].comment, padded(GREETING, 55));
    EXPECT_EQ(screen_row_text(21), frame_row("00", "21.310.00", "AMW", padded(GREETING, 55)));
    EXPECT_EQ(con.keys_left(), 0u);
}

// The editor starts by storing the view into the current entry.
TEST_F(ExMemEdit, StartStoresTheView) {
    std::strcpy(exmem_view.entry.freq, "03.500.00");
    edit({});
    EXPECT_STREQ(exmem_list[0].freq, "03.500.00");
}

struct ClearCase {
    const char* name;
    int index;  // current when cleared
};

const ClearCase CLEAR_CASES[] = {{"empty_entry", 1}, {"greeting", 0}, {"middle", 37}};

TEST_F(ExMem, ClearCopiesTheCurrentEntry) {
    for (const ClearCase& c : CLEAR_CASES) {
        SCOPED_TRACE(c.name);
        SetUp();
        entry_set(37, "10.100.00", 1, "WWV");
        exmem_frame_show(1);
        exmem_index = static_cast<int16_t>(c.index);
        exmem_show();
        const ExMemEntry current = exmem_list[c.index];
        exmem_clear_list();
        for (int n = 0; n < EXMEM_COUNT; ++n) {
            SCOPED_TRACE(n);
            EXPECT_STREQ(exmem_list[n].freq, current.freq);
            EXPECT_EQ(exmem_list[n].mode, current.mode);
            EXPECT_STREQ(exmem_list[n].comment, current.comment);
        }
        EXPECT_EQ(exmem_index, c.index);
        EXPECT_EQ(screen_text(5, 21, 2), std::string(exmem_view.index_digits));
        EXPECT_EQ(exmem_view.index_digits[0] - '0', c.index / 10);
        EXPECT_EQ(exmem_view.index_digits[1] - '0', c.index % 10);
    }
}

// Clearing on an empty entry empties the whole list: nothing is left to scan.
TEST_F(ExMem, ClearOnAnEmptyEntryLeavesNothingUsed) {
    exmem_index = 1;
    exmem_show();
    exmem_clear_list();
    EXPECT_EQ(exmem_list[0].comment[0], EXMEM_EMPTY_MARK);
    EXPECT_FALSE(exmem_next_used());
    EXPECT_EQ(exmem_index, 1);
}

}  // namespace
