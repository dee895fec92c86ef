// The FT-757GX's frames and push against radiosim ft757: the frame load from the record, the
// first update after start-up writing every row, and the SnapShot and ExMem files of this build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"
#include "models/ft757/ft757_model.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"
#include "quicklog/log_entry.h"
#include "quicklog/quicklog_frame.h"
#include "radio/update_modes.h"
#include "tests/models/ft757/sim_radio.h"
#include "tests/snapshot_checks.h"

namespace {

StatusFrameState& s = status_frame_state;

class Ft757Frames : public Ft757SimRadio {
protected:
    void start_with_defaults(const Options& options = {}) {
        start(options);
        frame_model().defaults_load();
    }
};

size_t count_of(const Lines& lines, const std::string& opcode) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.compare(0, opcode.size(), opcode) == 0;
    }));
}

// The start values agree with the state the notice asks for; the record has no frequency yet.
TEST_F(Ft757Frames, StartValuesAgreeWithTheRecord) {
    start_with_defaults();
    EXPECT_EQ(s.band_indicator, 0);
    EXPECT_STREQ(s.memory_digit, "1");
    EXPECT_STREQ(s.memory_row.freq, "11.000.00");
    EXPECT_STREQ(memory_table[7].freq, "18.000.00");
    EXPECT_EQ(std::strlen(memory_table[0].comment), size_t{FT757_COMMENT_LENGTH});
    EXPECT_EQ(s.coverage_index, ft757_driver().coverage());
}

// Every frequency of the record differs from the frames: both VFOs and all 8 channels are
// written, nothing else is changed, and the radio ends where it was.
TEST_F(Ft757Frames, ImageToRadioWritesEveryRow) {
    start_with_defaults();
    image_to_radio_update();
    const Lines sent = received(1);
    EXPECT_EQ(count_of(sent, "0A"), 10u);
    EXPECT_EQ(count_of(sent, "01"), 0u);
    EXPECT_EQ(count_of(sent, "09"), 0u);
    const simtest::Bytes state = sim_state();
    ASSERT_EQ(state.size(), 42u);
    EXPECT_EQ(state[0], 0x00);  // VFO-A, VFO mode, no split, no clarifier
    EXPECT_EQ(state[1], 1);
    EXPECT_EQ((simtest::Bytes(state.begin() + 2, state.begin() + 6)),
              (simtest::Bytes{0x00, 0x30, 0x15, 0x56}));  // VFO-A 03.015.56
    EXPECT_EQ((simtest::Bytes(state.begin() + 38, state.begin() + 42)),
              (simtest::Bytes{0x01, 0x80, 0x00, 0x00}));  // channel 8 18.000.00
    // The frames load from the record afterwards.
    EXPECT_STREQ(s.band_rows[1].freq, "07.214.56");
    EXPECT_STREQ(s.memory_digit, "1");
    EXPECT_EQ(failure_reports, 0);
}

// A second update finds nothing to write.
TEST_F(Ft757Frames, NothingDiffersAfterwards) {
    start_with_defaults();
    image_to_radio_update();
    const size_t first = received(1).size();
    radio_update_from_image();
    EXPECT_EQ(received(first).size(), first);
}

TEST_F(Ft757Frames, ChannelAndSelectorFromTheFrame) {
    start_with_defaults();
    image_to_radio_update();
    const size_t first = received(1).size();
    std::strcpy(s.memory_digit, "5");
    s.band_indicator = 3;  // memory mode, VFO-B
    radio_update_from_image();
    const Lines all = received(first + 6);
    EXPECT_EQ(Lines(all.begin() + static_cast<long>(first), all.end()),
              (Lines{"05 00 00 00 00", "02 00 00 00 00", "07 00 00 00 00", "07 00 00 00 00",
                     "07 00 00 00 00", "07 00 00 00 00"}));
    EXPECT_EQ(sim_state()[0], 0x0C);  // VFO-B, memory mode
    EXPECT_EQ(sim_state()[1], 5);
    EXPECT_EQ(s.band_indicator, 3);
}

// The radio tells no mode: "Update Log Entry" leaves the one the user chose.
TEST_F(Ft757Frames, LogEntryKeepsItsMode) {
    start_with_defaults();
    log_entry.mode = 4;  // "AM"
    log_entry_update();
    EXPECT_EQ(log_entry.mode, 4);
    EXPECT_STREQ(log_entry.frequency, s.rx_freq);
}

class Ft757Files : public testing::Test {
protected:
    void SetUp() override { frame_model().defaults_load(); }
};

// Rows are the frequency text, a comma and 60 comment characters; no mode anywhere. The golden
// files also seed the fuzzers.
TEST_F(Ft757Files, StartValuesAsTheGoldenFiles) {
    exmem_init();
    const std::string snapshot = snapshot_file_text();
    EXPECT_EQ(snapshot, golden_file("RADIO.SNP"));
    EXPECT_EQ(exmem_file_text(), golden_file("EXMEMS.EM"));
    EXPECT_NE(snapshot.find("\r\n11.000.00," + std::string(60, ' ') + "\r\n"), std::string::npos);
}

TEST_F(Ft757Files, RowsReadBack) {
    std::memcpy(memory_table[2].comment, "Net on Sundays", 14);
    std::strcpy(memory_table[2].freq, "03.700.00");
    const std::string text = snapshot_file_text();
    frame_model().defaults_load();
    ASSERT_EQ(snapshot_text_load(text).fault, FileFault::NONE);
    EXPECT_STREQ(memory_table[2].freq, "03.700.00");
    EXPECT_EQ(std::string(memory_table[2].comment, 14), "Net on Sundays");
    EXPECT_EQ(std::strlen(memory_table[2].comment), 60u);
}

TEST_F(Ft757Files, TagsUpToOwnAreTaken) {
    expect_snapshot_tags({{"TORVA757/v0.95", FileFault::NONE},
                          {"TORVA747/v0.95", FileFault::NONE},
                          {"TORVA757/v0.96", FileFault::OTHER_TAG},
                          {"TORVA980/v0.95", FileFault::OTHER_TAG}});
}

}  // namespace
