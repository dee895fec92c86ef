// The FT-767GX's status frame loaded from radiosim ft767, and its SnapShot and ExMem files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"
#include "models/ft767/ft767_model.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"
#include "tests/models/ft767/sim_radio.h"
#include "tests/snapshot_checks.h"

namespace {

StatusFrameState& s = status_frame_state;

class Ft767Frames : public Ft767SimRadio {
protected:
    void start_loaded(const Options& options) {
        // The defaults go in before the refresh; loaded after it, they would overwrite what came
        // from the radio.
        start_synced(options);
        frame_model().defaults_load();
        refresh_from_image();
    }
};

TEST_F(Ft767Frames, SplitOnVfoBTransmitsOnVfoA) {
    start_loaded({"--vfo", "b", "--split", "on"});
    EXPECT_EQ(s.band_indicator, 1);  // "B"
    EXPECT_STREQ(s.rx_freq, "007.050.00");
    EXPECT_STREQ(s.tx_freq, "014.200.00");
    EXPECT_EQ(s.tx_mode, 1);
    // The offset is transmit minus receive: 14.200.00 - 7.050.00 = +7.150.00.
    EXPECT_STREQ(s.tx_offset, "+007.150.00");
}

TEST_F(Ft767Frames, MemoryModeShowsTheSmallLetter) {
    start_loaded({"--mode", "mem", "--channel", "3", "--vfo", "b"});
    // The same VFO-B gives 1 in VFO mode, so the indicator carries both the mode and the VFO.
    EXPECT_EQ(s.band_indicator, 3);  // "b"
    EXPECT_STREQ(s.memory_digit, "3");
    EXPECT_STREQ(s.memory_row.freq, s.rx_freq);
    EXPECT_EQ(s.memory_row.tone, ft767_frame_state.rx_tone);
}

class Ft767Files : public testing::Test {
protected:
    // The frames and the memory table are global, so each test starts from the defaults and not
    // from another test's edits.
    void SetUp() override { frame_model().defaults_load(); }
};

// The golden files also seed the fuzzers.
TEST_F(Ft767Files, StartValuesAsTheGoldenFiles) {
    exmem_init();
    EXPECT_EQ(snapshot_file_text(), golden_file("RADIO.SNP"));
    EXPECT_EQ(exmem_file_text(), golden_file("EXMEMS.EM"));
}

TEST_F(Ft767Files, RowsKeepTheirTone) {
    memory_table[4].tone = 41;
    memory_table[4].mode = 4;
    std::strcpy(memory_table[4].freq, "145.310.00");
    // Copies the eight letters without a terminating zero; the rest of the field stays as the
    // defaults left it.
    std::memcpy(memory_table[4].comment, "Repeater", 8);
    std::strcpy(status_frame_state.clarifier_freq, "145.311.00");
    const std::string text = snapshot_file_text();
    // The leading line break ties the match to the start of a row: frequency, mode 4, tone 41,
    // comment.
    EXPECT_NE(text.find("\r\n145.310.00,4,41,Repeater"), std::string::npos);
    // Wipes the edits, so the checks below pass only on what the text brings back.
    frame_model().defaults_load();
    ASSERT_EQ(snapshot_text_load(text).fault, FileFault::NONE);
    EXPECT_STREQ(memory_table[4].freq, "145.310.00");
    EXPECT_EQ(memory_table[4].tone, 41);
    EXPECT_EQ(memory_table[4].mode, 4);
    EXPECT_STREQ(status_frame_state.clarifier_freq, "145.311.00");
}

TEST_F(Ft767Files, TagsUpToOwnAreTaken) {
    // A lower model number at the same version loads; a higher model number or a later version is
    // refused.
    expect_snapshot_tags({{"TORVA767/v0.95", FileFault::NONE},
                          {"TORVA757/v0.95", FileFault::NONE},
                          {"TORVA980/v0.95", FileFault::OTHER_TAG},
                          {"TORVA767/v0.96", FileFault::OTHER_TAG}});
}

}  // namespace
