// FT-980 push operations: the PC-side frame values go to the radio, and only what differs.
#include "radio/push.h"

#include <gtest/gtest.h>

#include <cstring>

#include "models/ft980/ft980_driver.h"
#include "models/ft980/ft980_model.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"
#include "tests/models/ft980/sim_radio.h"

namespace {

// Fixture for tests that edit the PC-side frames and then push them. start_pushing() makes
// simulator, image and frames agree and sets the log mark; a test then changes status_frame_state
// or memory_table, and what since_mark() returns is the traffic the edit caused.
class Push : public SimRadio {
protected:
    // The optional setup brings the radio into a state the start options do not give, such as
    // split. The function must return void for ASSERT_EQ to compile in it.
    void start_pushing(const std::vector<std::string>& options, int (*setup)() = nullptr) {
        start_synced(options);
        if (setup) {
            ASSERT_EQ(setup(), 0);
        }
        // Comes after setup so the frames include its effect; otherwise the push would take that
        // effect for a difference and undo it.
        refresh_from_image();  // the frames show the radio
        // Set last, so the commands of the start and the setup stay out of the comparison.
        mark();
    }
};

// Covers both modes, both VFOs, clarifier and memory tune. Channel 12 matters because it lies
// outside the ten-row memory table and must not look like a difference.
const std::vector<std::string> NO_DIFFERENCE_STARTS[] = {
    {"--cat", "on"},
    {"--cat", "on", "--band", "gen", "--channel", "4"},
    {"--cat", "on", "--mode", "mem", "--channel", "5"},
    {"--cat", "on", "--clarifier", "on"},
    {"--cat", "on", "--mode", "mem", "--clarifier", "on"},
    {"--cat", "on", "--mode", "mem", "--mem-tune", "on"},
    {"--cat", "on", "--mode", "mem", "--channel", "12"},
};

TEST_F(Push, NoDifferenceSendsNothing) {
    for (const auto& options : NO_DIFFERENCE_STARTS) {
        SCOPED_TRACE(options.back());
        start_pushing(options);
        // The return value 0 also means there was nothing to send.
        EXPECT_EQ(radio_update_from_image(), 0);
        EXPECT_EQ(since_mark(), Lines{});
    }
}

// Writing channel 3 while the radio sits on channel 5 in VFO mode: the radio ends where it was.
TEST_F(Push, MemoryWriteReturnsToChannelAndMode) {
    start_pushing({"--cat", "on", "--channel", "5", "--mem", "3=10.120.00/CWN"});
    std::strcpy(memory_table[3].freq, "21.300.00");
    memory_table[3].mode = 1;
    EXPECT_EQ(radio_update_from_image(), 0);
    EXPECT_EQ(since_mark(), with_status_requests({
                                "0A 1E 00 00 00",
                                "0A 03 00 00 00",  // channel 3
                                // its frequency, keeping its mode
                                "0A 1F 00 00 00",
                                "08 02 13 00 00",
                                "0A 13 00 00 00",
                                "0A 29 00 00 00",
                                "08 01 42 00 00",
                                "0A 11 00 00 00",
                                "0A 1E 00 00 00",
                                // its mode
                                "0A 1F 00 00 00",
                                "08 02 13 00 00",
                                "0A 11 00 00 00",
                                "0A 29 00 00 00",
                                "08 01 42 00 00",
                                "0A 11 00 00 00",
                                "0A 1E 00 00 00",
                                // back to channel 5 and VFO mode
                                "0A 05 00 00 00",
                                "0A 1F 00 00 00",
                            }));
    const simtest::Bytes image = sim_image();
    ASSERT_EQ(image.size(), 148u);
    EXPECT_EQ(image[15], 5);
    EXPECT_EQ(image[0] & 0x20, 0x20);
    const uint8_t record[] = {1, 0x80, 0x02, 0x13, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(image.data() + 52 + 18, record, 6), 0);
}

struct PushCase {
    const char* name;
    std::vector<std::string> options;
    // Runs before the frames are refreshed, so it changes the starting point. The edit runs after
    // that and changes the frames alone.
    int (*setup)();
    void (*edit)();
    Lines commands;
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

const PushCase PUSH_CASES[] = {
    {"band_to_general_coverage",
     {"--cat", "on"},
     nullptr,
     [] { status_frame_state.band_indicator = 0; },
     {"0A 21 00 00 00"}},
    {"to_mem_mode",
     {"--cat", "on"},
     nullptr,
     [] { status_frame_state.band_indicator = 3; },
     {"0A 1E 00 00 00"}},
    {"to_vfo_mode",
     {"--cat", "on", "--mode", "mem", "--mem", "0=14.100.00/USB"},
     nullptr,
     [] { status_frame_state.band_indicator = 1; },
     {"0A 1F 00 00 00"}},
    {"channel_in_vfo_mode",
     {"--cat", "on"},
     nullptr,
     [] { std::strcpy(status_frame_state.memory_digit, "7"); },
     {"0A 1E 00 00 00", "0A 07 00 00 00", "0A 1F 00 00 00"}},
    {"split_rxv_and_clarifier",
     {"--cat", "on"},
     nullptr,
     [] {
         // The clarifier has to be on before its frequency is sent: command 08 carries no target,
         // so with the clarifier off 05.001.00 would go to the VFO.
         StatusFrameState& s = status_frame_state;
         s.band_indicator = 0;
         s.split_index = 2;
         s.clarifier_state = 1;
         std::strcpy(s.clarifier_freq, "05.001.00");
     },
     {"0A 21 00 00 00", "0A 1D 00 00 00", "0A 27 00 00 00", "08 00 50 01 00"}},
    {"split_off",
     {"--cat", "on", "--mode", "mem"},
     [] { return ft980_driver().select(SLOT_SPLIT_RXM); },
     [] { status_frame_state.split_index = 0; },
     {"0A 1E 00 00 00"}},
    {"split_rxm",
     {"--cat", "on"},
     nullptr,
     [] {
         // MEM mode is sent first although split_index is assigned first; the order of the edits
         // has no influence on the order of the commands.
         status_frame_state.split_index = 1;
         status_frame_state.band_indicator = 3;
     },
     {"0A 1E 00 00 00", "0A 1C 00 00 00"}},
    {"clarifier_off",
     {"--cat", "on", "--clarifier", "on"},
     nullptr,
     [] { status_frame_state.clarifier_state = 0; },
     {"0A 27 00 00 00"}},
    {"clarifier_frequency",
     {"--cat", "on", "--clarifier", "on"},
     nullptr,
     [] { std::strcpy(status_frame_state.clarifier_freq, "14.199.50"); },
     {"08 01 41 99 50"}},
    {"general_vfo_row",
     {"--cat", "on"},
     nullptr,
     [] { std::strcpy(status_frame_state.band_rows[0].freq, "07.100.00"); },
     {"0A 21 00 00 00", "08 00 71 00 00", "0A 11 00 00 00", "0A 22 00 00 00"}},
    {"unreadable_row_is_skipped",
     {"--cat", "on"},
     nullptr,
     [] {
         // Row 2 is still selected before its text is refused, and the push goes on to row 4.
         // Editing just the frequency of row 4 sends its mode as well, hence two store sequences
         // with the same 0A 11.
         std::strcpy(memory_table[2].freq, "xx.xxx.xx");
         std::strcpy(memory_table[4].freq, "03.600.00");
     },
     {"0A 1E 00 00 00", "0A 02 00 00 00",  // channel 2 selected, its text rejected
      "0A 04 00 00 00",                    // channel 4: frequency, then mode
      "0A 1F 00 00 00", "08 00 36 00 00", "0A 11 00 00 00", "0A 29 00 00 00", "08 01 42 00 00",
      "0A 11 00 00 00", "0A 1E 00 00 00", "0A 1F 00 00 00", "08 00 36 00 00", "0A 11 00 00 00",
      "0A 29 00 00 00", "08 01 42 00 00", "0A 11 00 00 00", "0A 1E 00 00 00", "0A 00 00 00 00",
      "0A 1F 00 00 00"}},  // back to channel 0 in VFO mode
};

// Push already derives from the GoogleTest fixture, so this adds the parameter interface without a
// second testing::Test base.
class PushCases : public Push, public testing::WithParamInterface<PushCase> {};

TEST_P(PushCases, SendOnlyWhatDiffers) {
    const PushCase& c = GetParam();
    start_pushing(c.options, c.setup);
    // Must follow start_pushing(), whose refresh would overwrite the edit.
    c.edit();
    EXPECT_EQ(radio_update_from_image(), 0);
    EXPECT_EQ(since_mark(), with_status_requests(c.commands));
    EXPECT_EQ(failure_reports, 0);
    // What was sent is what the frames asked for: a second push finds nothing to do.
    mark();
    // For the unreadable row this depends on the refresh at the end of the first push: had the bad
    // text stayed in the table, channel 2 would be selected again.
    radio_update_from_image();
    EXPECT_EQ(since_mark(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Ft980, PushCases, testing::ValuesIn(PUSH_CASES),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

// A row the radio cannot take is not written; the refresh that ends the push puts the radio's
// value back.
TEST_F(Push, RefreshRestoresRejectedRow) {
    start_pushing({"--cat", "on", "--mode", "mem", "--mem", "2=07.050.00/LSB"});
    // 35 MHz is readable but above the radio's range. The push still returns 0, so a refused row
    // is visible only in the restored text.
    std::strcpy(memory_table[2].freq, "35.000.00");
    EXPECT_EQ(radio_update_from_image(), 0);
    EXPECT_STREQ(memory_table[2].freq, "07.050.00");
    EXPECT_EQ(memory_table[2].mode, 0);
}

TEST_F(Push, EditedRowsMoveBetweenFrameAndTable) {
    start_pushing({"--cat", "on", "--mode", "mem", "--channel", "6"});
    // A status edit copies the frame's memory row into the table row of the current channel, here
    // 6. The memory edit below copies in the opposite direction. Neither sends a command.
    std::strcpy(status_frame_state.memory_row.comment, "status edit");
    radio_update_after_status_edit();
    EXPECT_STREQ(memory_table[6].comment, "status edit");

    std::strcpy(memory_table[6].comment, "memory edit");
    radio_update_after_memory_edit();
    EXPECT_STREQ(status_frame_state.memory_row.comment, "memory edit");
    EXPECT_EQ(since_mark(), Lines{});
}

// The table holds channels 0 to 9; on channels 10 to 15 the rows are not copied and the
// radio stays on its channel. The comment typed for such a channel stays while the radio does.
TEST_F(Push, ChannelAboveNineStays) {
    start_pushing({"--cat", "on", "--mode", "mem", "--channel", "12"});
    std::strcpy(status_frame_state.memory_row.comment, "row");
    ExMemEntry before[MEMORY_TABLE_SIZE];
    std::memcpy(before, memory_table, sizeof before);
    radio_update_after_status_edit();
    radio_update_after_memory_edit();
    EXPECT_EQ(std::memcmp(memory_table, before, sizeof before), 0);
    EXPECT_EQ(ft980_driver().current_memory(), SLOT_MEMORY_0 + 12);
    EXPECT_EQ(since_mark(), Lines{});
    EXPECT_STREQ(status_frame_state.memory_row.comment, "row");
}

}  // namespace

namespace {

// The check names only what the radio's status can show was not kept, in the mode it ends in.
class PushCheck : public Push {};

// "g": the general-coverage VFO, then memory mode, where the status shows the memory's band.
TEST_F(PushCheck, BandChosenForMemoryModeIsNotNamed) {
    start_pushing({"--cat", "on", "--mode", "vfo", "--band", "ham", "--mem", "0=14.100.00/USB"});
    status_frame_state.band_indicator = 2;  // "g"
    EXPECT_EQ(radio_push_checked(), "");
    EXPECT_EQ(since_mark(), with_status_requests({"0A 21 00 00 00", "0A 1E 00 00 00"}));
}

// A general-coverage frequency into a channel while on the ham VFO goes through the general
// VFO and back: the band is where it was.
TEST_F(PushCheck, ChannelThroughTheGeneralVfoIsNotNamed) {
    for (const char* channel : {"5", "3"}) {  // another channel, and the one the radio is on
        SCOPED_TRACE(channel);
        start_pushing({"--cat", "on", "--mode", "vfo", "--band", "ham", "--ham-freq", "14.200.00",
                       "--channel", channel});
        std::strcpy(memory_table[3].freq, "05.000.00");
        std::strcpy(status_frame_state.memory_row.freq, memory_table[3].freq);
        EXPECT_EQ(radio_push_checked(), "");
        EXPECT_EQ(ft980_driver().current_vfo(), 1);
    }
}

}  // namespace
