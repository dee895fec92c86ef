// The first status of radios in several start states: the decoded image against the
// simulator's, and what the accessors make of it.
#include "models/ft747/ft747_driver.h"
#include "tests/models/ft747/sim_radio.h"

namespace {

// Starts the simulator in a given state, reads one status and compares the decoded image and the
// driver's accessors with literal values. Each row gives the start options followed by what the
// accessors must return for the VFO, the memory, the switches and the frequencies. A further test
// reads the whole set of channels the simulator starts with.
struct StatusCase {
    const char* name;
    Options options;
    int vfo;
    SlotCode vfo_or_mem;
    SlotCode memory;
    int split, clarifier;
    const char* operating;
    int operating_mode;
    const char* vfo_a;
    int vfo_a_mode;
    const char* vfo_b;
    int vfo_b_mode;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

// The memory column is a slot code and not a channel number: channel 0 gives 2, 15 gives 17 and 19
// gives 21. In memory mode the operating values come from the channel while both VFO records keep
// their own, and the VFO column still tells which VFO lies behind it.
const StatusCase STATUS_CASES[] = {
    {"start", {}, 0, FT747_SLOT_VFO, 2, 0, 0, "14.200.00", 1, "14.200.00", 1, "07.050.00", 0},
    {"vfo_b_split",
     {"--vfo", "b", "--split", "on"},
     1,
     FT747_SLOT_VFO,
     2,
     1,
     0,
     "07.050.00",
     0,
     "14.200.00",
     1,
     "07.050.00",
     0},
    {"memory_15",
     {"--mode", "mem", "--channel", "15"},
     0,
     FT747_SLOT_MEM,
     17,
     0,
     0,
     "27.000.00",
     6,
     "14.200.00",
     1,
     "07.050.00",
     0},
    {"memory_9_vfo_b",
     {"--mode", "mem", "--channel", "9", "--vfo", "b"},
     1,
     FT747_SLOT_MEM,
     11,
     0,
     0,
     "29.600.00",
     7,
     "14.200.00",
     1,
     "07.050.00",
     0},
    {"memory_written",
     {"--mode", "mem", "--channel", "19", "--mem", "19=00.135.70/AMN"},
     0,
     FT747_SLOT_MEM,
     21,
     0,
     0,
     "00.135.70",
     5,
     "14.200.00",
     1,
     "07.050.00",
     0},
    {"clarifier",
     {"--clarifier", "on"},
     0,
     FT747_SLOT_VFO,
     2,
     0,
     1,
     "14.200.00",
     1,
     "14.200.00",
     1,
     "07.050.00",
     0},
    {"vfos_set",
     {"--vfo-a-freq", "29.999.99", "--vfo-a-mode", "FMN", "--vfo-b-freq", "00.100.00",
      "--vfo-b-mode", "CWN"},
     0,
     FT747_SLOT_VFO,
     2,
     0,
     0,
     "29.999.99",
     7,
     "29.999.99",
     7,
     "00.100.00",
     3},
};

class Ft747Status : public Ft747SimRadio, public testing::WithParamInterface<StatusCase> {};

// Returns a std::string so that EXPECT_EQ compares characters; two char pointers would be compared
// by address.
std::string text_of(SlotCode slot) {
    return ft747_driver().freq_text(slot).text;
}

TEST_P(Ft747Status, DecodedFromTheRadio) {
    const StatusCase& c = GetParam();
    // A plain start, because the first status read is itself under test.
    start(c.options);
    ASSERT_EQ(series_read_status(), 0);
    // Both sides pass through the same decoder, so this checks that the reply arrived whole.
    // Whether the decoding is right is shown by the literal values below.
    EXPECT_TRUE(ft747_image_equal(ft747_image, ft747_decoded(sim_image())));
    EXPECT_EQ(ft747_driver().current_vfo(), c.vfo);
    EXPECT_EQ(ft747_driver().vfo_or_mem(), c.vfo_or_mem);
    EXPECT_EQ(ft747_driver().current_memory(), c.memory);
    EXPECT_EQ(ft747_driver().split_on(), c.split);
    EXPECT_EQ(ft747_driver().clarifier_on(), c.clarifier);
    EXPECT_EQ(text_of(FT747_SLOT_OPERATING), c.operating);
    EXPECT_EQ(ft747_driver().mode(FT747_SLOT_OPERATING), c.operating_mode);
    // In these start states the display shows what the radio operates on, so both slots share one
    // expected value.
    EXPECT_EQ(text_of(FT747_SLOT_DISPLAY), c.operating);
    EXPECT_EQ(ft747_driver().mode(FT747_SLOT_DISPLAY), c.operating_mode);
    EXPECT_EQ(text_of(FT747_SLOT_VFO_A), c.vfo_a);
    EXPECT_EQ(ft747_driver().mode(FT747_SLOT_VFO_A), c.vfo_a_mode);
    EXPECT_EQ(text_of(FT747_SLOT_VFO_B), c.vfo_b);
    EXPECT_EQ(ft747_driver().mode(FT747_SLOT_VFO_B), c.vfo_b_mode);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft747Status, testing::ValuesIn(STATUS_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

// The channels of the simulator's start, each read back with its mode index.
TEST_F(Ft747SimRadio, EveryChannelDecoded) {
    struct Channel {
        const char* freq;
        int mode;
    };
    // The position is the channel number, so the order matters. Together the entries use all eight
    // mode indexes, 0 to 7.
    const Channel channels[FT747_MEMORY_CHANNELS] = {
        {"01.850.00", 0}, {"03.750.00", 0}, {"07.050.00", 0}, {"10.120.00", 3}, {"14.200.00", 1},
        {"18.100.00", 1}, {"21.300.00", 1}, {"24.950.00", 1}, {"28.500.00", 1}, {"29.600.00", 7},
        {"00.500.00", 4}, {"05.000.00", 5}, {"09.500.00", 4}, {"15.000.00", 4}, {"14.070.00", 2},
        {"27.000.00", 6}, {"06.000.00", 4}, {"11.700.00", 5}, {"21.060.00", 3}, {"28.000.00", 2},
    };
    start({});
    ASSERT_EQ(series_read_status(), 0);
    for (int k = 0; k < FT747_MEMORY_CHANNELS; ++k) {
        // Adding the channel number to the first memory slot gives its slot code. The message
        // names the channel, since the loop carries on after a mismatch.
        EXPECT_EQ(text_of(FT747_SLOT_MEMORY_0 + k), channels[k].freq) << "channel " << k;
        EXPECT_EQ(ft747_driver().mode(FT747_SLOT_MEMORY_0 + k), channels[k].mode)
            << "channel " << k;
    }
}

}  // namespace
