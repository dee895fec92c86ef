// FT-757GX operations: the blocks on the wire as radiosim logs them, the driver's record, and
// the radio's state as the toggles leave it.
#include <gtest/gtest.h>

#include <cstring>

#include "models/ft757/ft757_driver.h"
#include "models/ft757/ft757_record.h"
#include "tests/models/ft757/sim_radio.h"

namespace {

// Channels count from 1, slot codes from FT757_SLOT_MEMORY_1, so channel(6) is five above it.
constexpr SlotCode channel(int n) {
    return FT757_SLOT_MEMORY_1 + n - 1;
}

// Must be paired with sim_memory_mode_on of the same n: the radio answers nothing, so the driver
// cannot notice when its record and the radio disagree.
Ft757Record memory_mode_on(int n) {
    Ft757Record record;
    record.mode = FT757_SLOT_MEM;
    record.memory = channel(n);
    return record;
}

const Options VFO_A = {};

Options sim_memory_mode_on(int n) {
    return {"--mode", "mem", "--channel", std::to_string(n)};
}

// These blocks carry no value and act on whatever state the radio is in, so sending the right
// number of them depends on the record being right.
const std::string MEM_UP = "07 00 00 00 00", MEM_DOWN = "08 00 00 00 00",
                  VFO_OR_MEM = "02 00 00 00 00", SWAP = "0B 00 00 00 00";

// Both options and record describe the same start state, one for the simulator and one for the
// driver; sent is the whole expected log, in order.
struct OperationCase {
    const char* name;
    Options options;
    Ft757Record record;
    int (*operation)();
    int result;
    Lines sent;
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

// Selecting a channel steps by the plain difference: 2 to 6 takes four ups, and 6 to 1 takes five
// downs, not three ups past channel 8. A frequency for a memory channel goes through the VFO:
// leave memory mode, swap, write, swap back, return to memory mode. In the 0A block the digits of
// 14.310.00 are packed in pairs after a leading zero, giving 01 43 10 00.
const OperationCase OPERATION_CASES[] = {
    {"channel_2_to_6", sim_memory_mode_on(2), memory_mode_on(2),
     [] { return ft757_driver().select_memory(channel(6)); }, 0, Lines(4, MEM_UP)},
    {"channel_6_to_1", sim_memory_mode_on(6), memory_mode_on(6),
     [] { return ft757_driver().select_memory(channel(1)); }, 0, Lines(5, MEM_DOWN)},
    {"channel_from_vfo_mode",
     {"--channel", "2"},
     [] {
         Ft757Record r;
         r.memory = channel(2);
         return r;
     }(),
     [] { return ft757_driver().select_memory(channel(6)); },
     0,
     {VFO_OR_MEM, MEM_UP, MEM_UP, MEM_UP, MEM_UP}},
    {"select_vfo_b_from_memory",
     sim_memory_mode_on(3),
     memory_mode_on(3),
     [] { return ft757_driver().select(FT757_SLOT_VFO_B); },
     0,
     {VFO_OR_MEM, "05 00 00 00 00"}},
    {"set_freq_vfo",
     VFO_A,
     {},
     [] { return ft757_driver().set_freq_text("14.310.00"); },
     0,
     {"0A 01 43 10 00"}},
    {"set_freq_memory",
     sim_memory_mode_on(3),
     memory_mode_on(3),
     [] { return ft757_driver().set_freq_text("14.310.00"); },
     0,
     {VFO_OR_MEM, SWAP, "0A 01 43 10 00", SWAP, VFO_OR_MEM}},
    {"set_freq_below_range",
     VFO_A,
     {},
     [] { return ft757_driver().set_freq_text("00.499.99"); },
     -1,
     {}},
    {"split_in_memory_sends_nothing",
     sim_memory_mode_on(3),
     memory_mode_on(3),
     [] { return ft757_driver().set_split(1); },
     0,
     {}},
    {"split_on_twice_sends_once",
     VFO_A,
     {},
     [] {
         // The split block has no on or off value, so a second one would not mean "on" again; the
         // record already showing split is what keeps the second call silent.
         Ft757Driver& radio = ft757_driver();
         if (radio.set_split(1) != RADIO_DONE || !radio.split_on()) return -1;
         return radio.set_split(1);
     },
     RADIO_DONE,
     {"01 00 00 00 00"}},
    {"memory_up_from_8",
     sim_memory_mode_on(8),
     memory_mode_on(8),
     [] { return ft757_driver().memory_up(); },
     0,
     {MEM_UP}},
    {"step_tune_wraps_in_memory",
     sim_memory_mode_on(1),
     memory_mode_on(1),
     [] { return ft757_driver().step_tune(1, "01.000.00"); },
     0,
     {MEM_DOWN}},
};

class Ft757Operations : public Ft757SimRadio, public testing::WithParamInterface<OperationCase> {};

// The radio ends in the state the record says: the toggles, the selections and the channel.
TEST_P(Ft757Operations, SendsTheseBlocks) {
    const OperationCase& c = GetParam();
    start(c.options, c.record);
    EXPECT_EQ(c.operation(), c.result);
    // Since received also waits for the log to stay quiet, a surplus block fails the comparison
    // too, and the state read next is that after the last block.
    EXPECT_EQ(received(c.sent.size()), c.sent);
    const simtest::Bytes state = sim_state();
    if (c.sent.empty()) return;  // nothing arrived, no state written
    ASSERT_GE(state.size(), 2u);
    const Ft757Record& r = ft757_record;
    EXPECT_EQ((state[0] & 0x01) != 0, r.split == 1);
    EXPECT_EQ((state[0] & 0x02) != 0, r.clarifier == 1);
    EXPECT_EQ((state[0] & 0x04) != 0, r.vfo == 1);
    EXPECT_EQ((state[0] & 0x08) != 0, r.mode == FT757_SLOT_MEM);
    // The record holds a slot code and the state file a number from 1 to 8, hence the conversion
    // back.
    EXPECT_EQ(state[1], r.memory - FT757_SLOT_MEMORY_1 + 1);
    EXPECT_EQ(failure_reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft757Operations, testing::ValuesIn(OPERATION_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

// Selecting memory mode clears the split the record holds, as the radio does.
TEST_F(Ft757SimRadio, MemoryModeClearsSplit) {
    // Only the mode toggle may follow the split block: the radio drops split by itself, so the
    // driver just brings its record into line.
    start({});
    ASSERT_EQ(ft757_driver().set_split(1), RADIO_DONE);
    ASSERT_EQ(ft757_record.split, 1);
    ASSERT_EQ(ft757_driver().select(FT757_SLOT_MEM), 0);
    EXPECT_EQ(ft757_record.split, 0);
    EXPECT_EQ(received(2), (Lines{"01 00 00 00 00", VFO_OR_MEM}));
    EXPECT_EQ(sim_state()[0] & 0x01, 0);
}

// A radio whose device is gone (a cable pulled): the first block that cannot go out is
// reported, and the record keeps what went out before it.
TEST_F(Ft757SimRadio, FailedSendIsReported) {
    // The simulator's device goes away after one block; waiting for that block in the log makes
    // sure it arrived first.
    start({"--vanish-after", "1"});
    ASSERT_EQ(ft757_driver().set_freq_text("14.310.00"), 0);
    received(1);
    const char* const later[] = {"14.320.00", "14.330.00", "14.340.00"};
    const char* last_sent = "14.310.00";
    // A write may still succeed just after the device goes, so up to three are tried. Stopping at
    // the first -1 is why exactly one report is expected, and last_sent then names the frequency
    // the record must still hold.
    for (const char* freq : later) {
        if (ft757_driver().set_freq_text(freq) == -1) break;
        last_sent = freq;  // into the pty before the device went
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(failure_reports, 1);
    EXPECT_STREQ(ft757_driver().freq_text(FT757_SLOT_VFO_A).text, last_sent);
}

}  // namespace
