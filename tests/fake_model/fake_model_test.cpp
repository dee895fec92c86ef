// The shared frames, push and files driven by a model unlike the FT-980 (8 channels numbered 1
// to 8, 10-digit frequencies, no modes, 50-character comments): nothing in them is bound to one
// radio's sizes or numbering.
#include "tests/fake_model/fake_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cat/cat_engine.h"
#include "frames/frames.h"
#include "memories/snapshot_file.h"
#include "radio/memory_frame.h"
#include "radio/push.h"
#include "radio/status_frame.h"
#include "shell/startup.h"
#include "tests/fake_model/fake_model_fixture.h"

namespace {

class FakeModel : public FakeModelTest {};

TEST_F(FakeModel, MemoryFrameShowsEightChannelsOfTenDigits) {
    memory_frame_show(1);
    for (int k = 0; k < FAKE_CHANNELS; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(screen_text(2, 10 + k, 17),
                  "CH " + std::to_string(k + 1) + "   " + fake_radio.channels[k]);
    }
    // The box ends below the last channel row.
    EXPECT_EQ(screen_text(2, 18, 30), std::string(30, '\xC4'));
    EXPECT_EQ(screen_text(2, 19, 30), std::string(30, ' '));
    EXPECT_STREQ(memory_table[FAKE_CHANNELS].freq, "untouched");
    EXPECT_STREQ(memory_table[MEMORY_TABLE_CAPACITY - 1].freq, "untouched");
    EXPECT_EQ(std::strlen(status_frame_state.memory_row.comment), size_t{FAKE_COMMENT_LENGTH});
}

// A radio that reports nothing back has the user set it to a known state at start-up.
TEST_F(FakeModel, StartupNoticeWaitsForAKey) {
    const std::vector<Cell> before = screen_cells();
    std::string shown;
    con.probe = [&shown] { shown = screen_row_text(9) + screen_row_text(10); };
    con.push_key('x');
    show_startup_notice();
    EXPECT_NE(shown.find("Set the radio to channel 1,"), std::string::npos);
    EXPECT_NE(shown.find("then press a key."), std::string::npos);
    EXPECT_EQ(con.keys_left(), 0u);
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(FakeModel, FramesLoadWhileOffline) {
    cat_link_active = 0;
    fake_radio.channels[0] = "005.000.00";
    fake_radio.vfo = "003.500.00";
    refresh_from_image();
    EXPECT_STREQ(memory_table[0].freq, "005.000.00");
    EXPECT_STREQ(status_frame_state.band_rows[0].freq, "003.500.00");
}

// A refresh while the QuickLog frame holds the shared area leaves it there; opening the memory
// frame takes the area back.
TEST_F(FakeModel, RefreshLeavesTheQuickLogFrame) {
    frame_flags.memory = 1;
    frame_flags.quicklog = 1;
    screen_goto(2, 10);
    screen_write("QuickLog");
    memory_frame_show(0);
    EXPECT_EQ(screen_text(2, 10, 8), "QuickLog");
    EXPECT_EQ(frame_flags.quicklog, 1);
    memory_frame_show(1);
    EXPECT_EQ(screen_text(2, 10, 4), "CH 1");
    EXPECT_EQ(frame_flags.quicklog, 0);
}

TEST_F(FakeModel, PushWritesOnlyWhatDiffers) {
    std::strcpy(memory_table[3].freq, "003.700.00");
    std::strcpy(status_frame_state.band_rows[0].freq, "007.074.00");
    radio_update_from_image();
    EXPECT_EQ(fake_radio.writes, (std::vector<std::string>{"CH 4 003.700.00", "VFO 007.074.00"}));
    EXPECT_EQ(fake_radio.channels[3], "003.700.00");
    fake_radio.writes.clear();
    radio_update_from_image();
    EXPECT_TRUE(fake_radio.writes.empty());
}

// A radio that keeps its old values: the write is reported by the channel's own number, and
// the frames show what the radio holds.
TEST_F(FakeModel, WriteNotKeptIsReported) {
    fake_radio.keeps_writes = false;
    std::strcpy(memory_table[3].freq, "003.700.00");
    con.push_key(' ');
    std::string box;
    con.probe = [&box] { box = screen_row_text(14); };
    radio_update_from_image();
    EXPECT_NE(box.find("Radio did not take: CH 4"), std::string::npos) << box;
    EXPECT_STREQ(memory_table[3].freq, fake_radio.channels[3].c_str());
}

TEST_F(FakeModel, SnapShotInTheModelsLayoutLoadsWholeOrNot) {
    std::memcpy(memory_table[7].comment + 40, "end", 3);
    const std::string saved = snapshot_file_text();
    EXPECT_NE(saved.find("017.125.50,'" + std::string(memory_table[7].comment) + "'\r\n"),
              std::string::npos)
        << saved;
    const ExMemEntry before = memory_table[2];
    std::strcpy(memory_table[2].freq, "009.999.99");
    EXPECT_EQ(snapshot_text_load(saved.substr(0, saved.find("017.125.50"))).fault,
              FileFault::ENDS_EARLY);
    EXPECT_STREQ(memory_table[2].freq, "009.999.99");
    EXPECT_EQ(snapshot_text_load(saved).fault, FileFault::NONE);
    EXPECT_EQ(std::memcmp(&memory_table[2], &before, sizeof before), 0);
    EXPECT_EQ(snapshot_file_text(), saved);
}

}  // namespace
