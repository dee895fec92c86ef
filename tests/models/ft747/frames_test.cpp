// The FT-747GX's frames and push against radiosim: the status frame loaded from the radio, and
// the blocks a push puts on the wire for what differs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "models/ft747/ft747_driver.h"
#include "models/ft747/ft747_model.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"
#include "tests/models/ft747/sim_radio.h"

namespace {

using Ft747Frames = Ft747SimRadio;

struct LoadCase {
    const char* name;
    Options options;
    int selector;  // 0 "A", 1 "B", 2 "a", 3 "b"
    const char* channel;
    const char* tx;  // frequency and mode index
    int tx_mode;
    int split;
    const char* memory_row;
    int memory_mode;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

const LoadCase LOAD_CASES[] = {
    {"vfo_a", {}, 0, "0", "14.200.00", 1, 0, "01.850.00", 0},
    {"split_tx_on_vfo_b", {"--split", "on"}, 0, "0", "07.050.00", 0, 1, "01.850.00", 0},
    {"split_on_vfo_b_tx_on_vfo_a",
     {"--split", "on", "--vfo", "b"},
     1,
     "0",
     "14.200.00",
     1,
     1,
     "01.850.00",
     0},
    {"memory_3_vfo_b",
     {"--mode", "mem", "--channel", "3", "--vfo", "b"},
     3,
     "3",
     "10.120.00",
     3,
     0,
     "10.120.00",
     3},
    // A channel the table does not hold: a letter, its record, a blank comment.
    {"memory_15", {"--mode", "mem", "--channel", "15"}, 2, "F", "27.000.00", 6, 0, "27.000.00", 6},
};

class Ft747FrameLoad : public Ft747Frames, public testing::WithParamInterface<LoadCase> {};

TEST_P(Ft747FrameLoad, FromTheRadio) {
    const LoadCase& c = GetParam();
    start_loaded(c.options);
    const StatusFrameState& s = status_frame_state;
    EXPECT_EQ(s.band_indicator, c.selector);
    EXPECT_STREQ(s.memory_digit, c.channel);
    EXPECT_STREQ(s.tx_freq, c.tx);
    EXPECT_EQ(s.tx_mode, c.tx_mode);
    EXPECT_EQ(s.split_index, c.split);
    EXPECT_EQ(s.coverage_index, 1);  // "Gen"
    EXPECT_STREQ(s.memory_row.freq, c.memory_row);
    EXPECT_EQ(s.memory_row.mode, c.memory_mode);
    EXPECT_EQ(s.step_target, c.selector >= 2 ? 1 : 0);
    EXPECT_EQ(std::string(s.memory_row.comment), std::string(55, ' '));
    EXPECT_EQ(since_mark(), Lines{});  // loading reads the image only
}

INSTANTIATE_TEST_SUITE_P(Table, Ft747FrameLoad, testing::ValuesIn(LOAD_CASES),
                         [](const auto& test) { return std::string(test.param.name); });


struct PushCase {
    const char* name;
    Options options;
    void (*edit)();
    Lines sent;
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

StatusFrameState& s = status_frame_state;

const PushCase PUSH_CASES[] = {
    {"nothing_differs", {}, [] {}, {}},
    {"nothing_differs_in_memory", {"--mode", "mem", "--channel", "5"}, [] {}, {}},
    {"nothing_differs_clarifier_on", {"--clarifier", "on"}, [] {}, {}},
    // The clarifier off, the VFO selected, then its frequency and mode.
    {"vfo_a_frequency",
     {},
     [] { std::strcpy(s.band_rows[0].freq, "14.310.00"); },
     joined(SERIES_START,
            {"09 00 00 00 00", "05 00 00 00 00", "0A 01 43 10 00", "0C 01 00 00 00"})},
    // Written through VFO-B, then back to VFO-A, where the frame has the radio.
    {"vfo_b_mode",
     {},
     [] { s.band_rows[1].mode = 3; },
     joined(SERIES_START, {"09 00 00 00 00", "05 01 00 00 00", "0A 00 70 50 00",
                             "0C 03 00 00 00", "05 00 00 00 00"})},
    {"selector_to_b", {}, [] { s.band_indicator = 1; }, joined(SERIES_START, {"05 01 00 00 00"})},
    {"to_memory_mode", {}, [] { s.band_indicator = 2; }, joined(SERIES_START, {"02 00 00 00 00"})},
    {"channel_in_vfo_mode",
     {},
     [] { s.memory_digit[0] = '7'; },
     joined(SERIES_START, {"02 07 00 00 00", "05 00 00 00 00"})},
    // The radio on channel 15 goes to the table's channel 5.
    {"channel_15_to_5",
     {"--mode", "mem", "--channel", "15"},
     [] {},
     joined(SERIES_START, {"02 05 00 00 00"})},
    // The channel recalled, then written through VFO-A, once for the frequency and once for
    // the mode, the VFO put back each time.
    {"memory_in_memory_mode",
     {"--mode", "mem", "--channel", "5"},
     [] { std::strcpy(memory_table[5].freq, "07.050.00"); },
     joined(SERIES_START,
            {"09 00 00 00 00", "02 05 00 00 00", "05 00 00 00 00", "0A 00 70 50 00",
             "0C 01 00 00 00", "03 05 00 00 00", "0A 01 42 00 00", "0C 01 00 00 00",
             "02 05 00 00 00", "05 00 00 00 00", "0A 00 70 50 00", "0C 01 00 00 00",
             "03 05 00 00 00", "0A 01 42 00 00", "0C 01 00 00 00", "02 05 00 00 00"})},
    {"split_on", {}, [] { s.split_index = 1; }, joined(SERIES_START, {"01 01 00 00 00"})},
    // Memory mode takes no split: only the series start, nothing written.
    {"split_in_memory_mode_refused",
     {"--mode", "mem", "--channel", "5"},
     [] { s.split_index = 1; },
     SERIES_START},
    {"clarifier_off",
     {"--clarifier", "on"},
     [] { s.clarifier_state = 0; },
     joined(SERIES_START, {"09 00 00 00 00", "0A 01 42 00 00"})},
};

class Ft747Push : public Ft747Frames, public testing::WithParamInterface<PushCase> {};

TEST_P(Ft747Push, SendsWhatDiffers) {
    const PushCase& c = GetParam();
    start_loaded(c.options);
    c.edit();
    EXPECT_EQ(radio_update_from_image(), 0);
    EXPECT_EQ(cat_series_open, 0);  // the push ends its series
    EXPECT_EQ(sent_since_mark(), c.sent);
    EXPECT_EQ(failure_reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft747Push, testing::ValuesIn(PUSH_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
