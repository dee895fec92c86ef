// Copy and Swap between the current VFO row, memory channel and extended memory, and the
// Step-Tune window, offline.
#include "memories/copy_swap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "radio/status_frame.h"
#include "radio/update_modes.h"
#include "tests/models/ft980/screen_fixture.h"

namespace {

// VFO mode on the ham VFO, memory channel 2.
RadioImage ham_channel_2() {
    // Zeroed first, so each byte not set below is 0 and no test depends on leftovers.
    RadioImage image{};
    image.bytes[IMAGE_FLAGS] = FLAG_VFO_MODE;
    image.bytes[IMAGE_DISPLAY_BAND] = BAND_HAM;
    image.bytes[IMAGE_VFO_MODE] = 1;
    image.bytes[IMAGE_MEMORY_CHANNEL] = 2;
    image_freq(image, IMAGE_HAM_VFO_FREQ, "14.195.00");
    image_memory(image, 2, "14.200.00", 3);
    return image;
}

// The comment is compared over its whole array, so bytes after the visible text count too.
bool same_record(const ExMemEntry& a, const ExMemEntry& b) {
    return std::strcmp(a.freq, b.freq) == 0 && a.mode == b.mode &&
           std::memcmp(a.comment, b.comment, sizeof a.comment) == 0;
}

// The three accessors return references to the live globals, so calling one after the dialog shows
// what the dialog left there. Their fixed indexes hold only while the image says ham band and
// channel 2 and exmem_index is 17, as SetUp arranges.
class CopySwap : public OfflineScreens {
protected:
    ExMemEntry& vfo() { return status_frame_state.band_rows[1]; }
    ExMemEntry& mem() { return memory_table[2]; }
    ExMemEntry& exm() { return exmem_list[17]; }

    void SetUp() override {
        OfflineScreens::SetUp();
        refresh_from(ham_channel_2());
        comment_set(vfo(), "ham row");
        comment_set(mem(), "channel two");
        // Copied after the comment is set, so the displayed row and channel 2 start out equal;
        // MovesWholeRecords checks that they are still equal after every move.
        status_frame_state.memory_row = mem();
        exmem_index = 17;
        std::strcpy(exm().freq, "07.310.00");
        exm().mode = 4;
        comment_set(exm(), "greeting");
    }
};

// A control key's code is its letter's place in the alphabet, and W is the 23rd.
constexpr KeyCode CTRL_W = 23;

struct MoveCase {
    const char* name;
    int mode;  // 0 copy, 1 swap
    std::vector<KeyCode> keys;
    // Indexes into the copies taken before the move. {0, 0, 2} reads: VFO unchanged, MEM now holds
    // what VFO held, ExM unchanged.
    std::array<int, 3> from;  // VFO, MEM, ExM afterwards: the record each held before
};

// A letter picks a record directly and K_RIGHT steps on from it, VFO to MEM to ExM, so 'V' and two
// steps give ExM. Esc on the second choice goes back to the first, which can then be made anew: in
// esc_on_second_then_again the copy that counts is ExM to MEM.
const MoveCase MOVE_CASES[] = {
    {"copy_vfo_to_mem", 0, {'V', K_ENTER, 'M', K_ENTER}, {0, 0, 2}},
    {"copy_mem_to_exm", 0, {'M', K_ENTER, 'E', K_ENTER}, {0, 1, 1}},
    {"copy_exm_to_vfo", 0, {'E', K_ENTER, 'V', K_ENTER}, {2, 1, 2}},
    {"copy_vfo_to_vfo", 0, {'V', K_ENTER, 'V', K_ENTER}, {0, 1, 2}},
    {"swap_mem_with_exm", 1, {'M', K_ENTER, 'E', K_ENTER}, {0, 2, 1}},
    {"swap_vfo_with_mem", 1, {'V', K_ENTER, 'M', K_ENTER}, {1, 0, 2}},
    {"choices_by_arrows", 0, {'V', K_RIGHT, K_ENTER, 'V', K_RIGHT, K_RIGHT, K_ENTER}, {0, 1, 1}},
    {"esc_on_second_then_first", 0, {'V', K_ENTER, 'M', K_ESC, K_ESC}, {0, 1, 2}},
    {"esc_on_second_then_again",
     0,
     {'V', K_ENTER, 'M', K_ESC, 'E', K_ENTER, 'M', K_ENTER},
     {0, 2, 2}},
    {"abort_on_second", 1, {'V', K_ENTER, 'M', CTRL_W}, {0, 1, 2}},
    {"esc_on_first", 1, {'V', K_ESC}, {0, 1, 2}},
};

TEST_F(CopySwap, MovesWholeRecords) {
    for (const MoveCase& c : MOVE_CASES) {
        SCOPED_TRACE(c.name);
        // Runs again for every case, since the case before may have moved the records.
        SetUp();
        // Copies, not references, in the order that the from indexes use; the dialog changes the
        // originals.
        const ExMemEntry before[3] = {vfo(), mem(), exm()};
        for (KeyCode key : c.keys) con.push_key(key);
        copy_swap_dialog(c.mode);
        // A key left over would mean that the dialog closed earlier than the case expects.
        EXPECT_EQ(con.keys_left(), 0u);
        EXPECT_TRUE(same_record(vfo(), before[c.from[0]]));
        EXPECT_TRUE(same_record(mem(), before[c.from[1]]));
        EXPECT_TRUE(same_record(exm(), before[c.from[2]]));
        EXPECT_TRUE(same_record(status_frame_state.memory_row, mem()));
        EXPECT_EQ(windows_open_count(), 0u);
    }
}

TEST_F(CopySwap, RecordForKind) {
    EXPECT_EQ(record_for_kind(RECORD_VFO), &status_frame_state.band_rows[1]);
    EXPECT_EQ(record_for_kind(RECORD_MEM), &memory_table[2]);
    EXPECT_EQ(record_for_kind(RECORD_EXM), &exmem_list[17]);
    RadioImage image = ham_channel_2();
    image.bytes[IMAGE_DISPLAY_BAND] = BAND_GENERAL;
    image.bytes[IMAGE_MEMORY_CHANNEL] = 9;
    // Setting the image is enough, with no refresh: the record is looked up from the image's bytes
    // at the time of the call.
    radio_image = image;
    EXPECT_EQ(record_for_kind(RECORD_VFO), &status_frame_state.band_rows[0]);
    EXPECT_EQ(record_for_kind(RECORD_MEM), &memory_table[9]);
    // Neither a band byte the radio does not use nor a channel above the table has a record.
    image.bytes[IMAGE_DISPLAY_BAND] = 0x40;
    image.bytes[IMAGE_MEMORY_CHANNEL] = 12;
    radio_image = image;
    EXPECT_EQ(record_for_kind(RECORD_VFO), nullptr);
    EXPECT_EQ(record_for_kind(RECORD_MEM), nullptr);
    EXPECT_EQ(record_for_kind(3), nullptr);
}

TEST_F(CopySwap, NoRecordMovesNothing) {
    RadioImage image = ham_channel_2();
    // Channel 12 has no record, so the copy from ExM has no destination. mem() still names channel
    // 2, which must not be written in its place.
    image.bytes[IMAGE_MEMORY_CHANNEL] = 12;
    radio_image = image;
    const ExMemEntry before[3] = {vfo(), mem(), exm()};
    con.push_keys({'E', K_ENTER, 'M', K_ENTER});
    copy_swap_dialog(0);
    EXPECT_TRUE(same_record(vfo(), before[0]));
    EXPECT_TRUE(same_record(mem(), before[1]));
    EXPECT_TRUE(same_record(exm(), before[2]));
}

TEST_F(CopySwap, DialogLinesAndRestore) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        screen_fill_pattern();
        const std::vector<Cell> under = screen_cells();
        std::vector<std::string> rows_at_key;
        // Runs once per key read and joins three rows of eight characters with bars, so the title
        // starts at offset 0, the first choice at 9 and the second at 18.
        con.probe = [&] {
            rows_at_key.push_back(screen_text(2, 6, 8) + "|" + screen_text(2, 7, 8) + "|" +
                                  screen_text(2, 8, 8));
        };
        // Esc on the second choice returns to the first, and Esc there closes the dialog. Entry 2
        // is thus taken with the second line up, entry 4 after it has gone.
        con.push_keys({'V', K_ENTER, 'E', K_ESC, K_ESC});
        copy_swap_dialog(mode);
        const std::string title = mode ? "[ SWAP ]" : "[ COPY ]";
        const std::string first = mode ? "Swap:" : "From:";
        const std::string second = mode ? "With:MEM" : "  To:MEM";
        ASSERT_EQ(rows_at_key.size(), 5u);
        EXPECT_EQ(rows_at_key[0].substr(0, 8), title);
        EXPECT_EQ(rows_at_key[0].substr(9, 5), first);  // the choice offers the last one again
        // The second line appears with the second choice and goes with Esc.
        EXPECT_EQ(rows_at_key[2].substr(18, 5), second.substr(0, 5));
        EXPECT_EQ(rows_at_key[4].substr(18, 8), "        ");
        EXPECT_TRUE(screen_cells() == under);
        // The probe holds references to this pass's locals and must be dropped before they go out
        // of scope.
        con.probe = nullptr;
    }
}

TEST_F(CopySwap, StepTuneWindowTexts) {
    for (int target : {0, 1}) {
        SCOPED_TRACE(target);
        screen_fill_pattern();
        const std::vector<Cell> under = screen_cells();
        // Selects the wording: 0 gives the VFO texts, 1 the MEM texts.
        status_frame_state.step_target = target;
        std::vector<std::string> lines;
        con.probe = [&] {
            for (int row = 15; row <= 19; ++row) lines.push_back(screen_text(2, row, 33));
        };
        con.push_wait(10);  // the key comes after the window is up, not before the flush
        con.push_key(K_ENTER);
        step_tune();
        // Five rows are one run of the probe, so the window read a single key.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], target ? "         Step-Tune MEM           "
                                   : "         Step-Tune VFO           ");
        EXPECT_EQ(lines[2], target ? "<LEFT> or <DOWN> to move down.   "
                                   : "<LEFT> or <DOWN> to tune down.   ");
        EXPECT_EQ(lines[3], target ? "<RIGHT> or <UP> to move up.      "
                                   : "<RIGHT> or <UP> to tune up.      ");
        EXPECT_EQ(lines[4], "<RETURN> accepts, <ESC> aborts.  ");
        // The pattern drawn beforehand makes any cell that the window failed to restore show up as
        // a difference.
        EXPECT_TRUE(screen_cells() == under);
        con.probe = nullptr;
    }
}

}  // namespace
