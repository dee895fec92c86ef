// The FT-757GX/II's frames and push against radiosim: the status frame loaded from the radio,
// and the blocks a push puts on the wire for what differs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "modelkit/status_link.h"
#include "models/ft757ii/ft757ii_model.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"
#include "tests/models/ft757ii/sim_radio.h"

namespace {

using Ft757iiFrames = Ft757iiSimRadio;

// The edits in the push cases go through this alias into the global frame, which
// radio_update_from_image then compares.
StatusFrameState& s = status_frame_state;

// In band_indicator VFO-B counts 1 and memory mode 2, so memory mode on VFO-A is 2. The receive
// fields then show channel 7, while band_rows keeps both VFOs' own frequencies.
TEST_F(Ft757iiFrames, MemoryModeOnVfoA) {
    start_loaded({"--mode", "mem", "--channel", "7", "--coverage", "gen"});
    EXPECT_EQ(s.band_indicator, 2);  // "a"
    EXPECT_STREQ(s.memory_digit, "7");
    EXPECT_STREQ(s.rx_freq, "05.000.00");
    EXPECT_EQ(s.rx_mode, 4);  // "AM"
    EXPECT_STREQ(s.memory_row.freq, "05.000.00");
    EXPECT_EQ(s.coverage_index, 1);
    EXPECT_STREQ(s.band_rows[0].freq, "14.200.00");
    EXPECT_STREQ(s.band_rows[1].freq, "07.050.00");
    EXPECT_EQ(since_mark(), Lines{});
}

TEST_F(Ft757iiFrames, SplitSendsOnTheOtherVfo) {
    start_loaded({"--split", "on", "--vfo", "b"});
    EXPECT_EQ(s.band_indicator, 1);  // "B"
    EXPECT_STREQ(s.rx_freq, "07.050.00");
    EXPECT_STREQ(s.tx_freq, "14.200.00");
    EXPECT_EQ(s.tx_mode, 1);
    EXPECT_EQ(s.coverage_index, 0);
}


// An edit changes the loaded frame or table as a user would; an empty one demands that the push
// sends nothing.
struct PushCase {
    const char* name;
    Options options;
    void (*edit)();
    Lines sent;
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

// For VFO-B the push selects it with 05 01, writes frequency and mode, then returns to VFO-A with
// 05 00. Leaving memory mode with 06 is followed by writing VFO-A's 14.200.00 and mode 1 again, as
// to_vfo_mode shows alone. The memory case repeats that for each of its two writes and ends by
// recalling channel 3, so the radio is left where it started.
const PushCase PUSH_CASES[] = {
    {"nothing_differs", {}, [] {}, {}},
    {"nothing_differs_in_memory", {"--mode", "mem", "--channel", "3"}, [] {}, {}},
    {"nothing_differs_clarifier_on", {"--clarifier", "on"}, [] {}, {}},
    // The coverage is set without a series of its own.
    {"coverage_gen", {}, [] { s.coverage_index = 1; }, {"0D 01 00 00 00"}},
    {"vfo_b_frequency",
     {},
     [] { std::strcpy(s.band_rows[1].freq, "07.001.00"); },
     joined(SERIES_START, {"09 00 00 00 00", "05 01 00 00 00", "0A 00 70 01 00",
                           "0C 00 00 00 00", "05 00 00 00 00"})},
    // Channel 3 written in memory mode: its frequency and then its mode, each through the VFO.
    {"memory_in_memory_mode",
     {"--mode", "mem", "--channel", "3"},
     [] { std::strcpy(memory_table[3].freq, "07.050.00"); },
     joined(SERIES_START,
            {"09 00 00 00 00", "02 03 00 00 00", "06 00 00 00 00", "0A 01 42 00 00",
             "0C 01 00 00 00", "0B 00 00 00 00", "0A 00 70 50 00", "0B 00 00 00 00",
             "02 03 00 00 00", "06 00 00 00 00", "0A 01 42 00 00", "0C 01 00 00 00",
             "0B 00 00 00 00", "0C 02 00 00 00", "0B 00 00 00 00", "02 03 00 00 00"})},
    {"to_vfo_mode",
     {"--mode", "mem", "--channel", "3"},
     [] { s.band_indicator = 0; },
     joined(SERIES_START, {"06 00 00 00 00", "0A 01 42 00 00", "0C 01 00 00 00"})},
};

class Ft757iiPush : public Ft757iiFrames, public testing::WithParamInterface<PushCase> {};

// The edit must come after start_loaded, since loading fills the frame from the radio and would
// overwrite it. Whatever was sent, the series has to be closed again at the end.
TEST_P(Ft757iiPush, SendsWhatDiffers) {
    const PushCase& c = GetParam();
    start_loaded(c.options);
    c.edit();
    EXPECT_EQ(radio_update_from_image(), 0);
    EXPECT_EQ(cat_series_open, 0);
    EXPECT_EQ(sent_since_mark(), c.sent);
    EXPECT_EQ(failure_reports, 0);
}

// The case name becomes part of the test's name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Ft757iiPush, testing::ValuesIn(PUSH_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
