// FT-757GX/II radio operations: the blocks each one puts on the wire, checked in radiosim's log
// ("OP P1 P2 P3 P4"), and the image the driver keeps, checked against the radio's next status.
#include <gtest/gtest.h>

#include <cstring>

#include "models/ft757ii/ft757ii_image.h"
#include "models/ft757ii/ft757ii_driver.h"
#include "tests/models/ft757ii/sim_radio.h"

namespace {

// The simulator starts in VFO mode on VFO-A at 14.200.00 USB, VFO-B at 7.050.00 LSB, channel 0;
// channel 3 holds 10.120.00 CWW, channel 9 29.600.00 FM.
const Options VFO_A = {};
const Options MEM_CH3 = {"--mode", "mem", "--channel", "3"};
const Options MEM_CH9 = {"--mode", "mem", "--channel", "9"};
const Options MEM_CH0 = {"--mode", "mem", "--channel", "0"};
const Options VFO_CLAR = {"--clarifier", "on"};

struct OperationCase {
    const char* name;
    Options options;
    int (*operation)();
    int result;
    Lines sent;
    bool image_follows;  // the driver's image is the radio's afterwards, the clarifier's aside
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

const OperationCase OPERATION_CASES[] = {
    {"set_freq_vfo",
     VFO_A,
     [] { return ft757ii_driver().set_freq_text("14.310.00"); },
     0,
     {"0A 01 43 10 00"},
     true},
    // Through the VFO: out of memory mode with the VFO's own frequency and mode kept, the
    // exchange, the frequency, the exchange back, the channel recalled.
    {"set_freq_memory_3",
     MEM_CH3,
     [] { return ft757ii_driver().set_freq_text("07.050.00"); },
     0,
     {"06 00 00 00 00", "0A 01 42 00 00", "0C 01 00 00 00", "0B 00 00 00 00", "0A 00 70 50 00",
      "0B 00 00 00 00", "02 03 00 00 00"},
     true},
    {"set_mode_memory_3",
     MEM_CH3,
     [] { return ft757ii_driver().set_mode_current(4); },
     0,
     {"06 00 00 00 00", "0A 01 42 00 00", "0C 01 00 00 00", "0B 00 00 00 00", "0C 04 00 00 00",
      "0B 00 00 00 00", "02 03 00 00 00"},
     true},
    {"set_mode_bad", VFO_A, [] { return ft757ii_driver().set_mode_current(6); }, -1, {}, true},
    {"set_freq_out_of_range",
     VFO_A,
     [] { return ft757ii_driver().set_freq_text("30.000.00"); },
     -1,
     {},
     true},
    {"select_vfo_from_memory",
     MEM_CH3,
     [] { return ft757ii_driver().select(FT757II_SLOT_VFO); },
     0,
     {"06 00 00 00 00", "0A 01 42 00 00", "0C 01 00 00 00"},
     true},
    {"select_vfo_in_vfo_mode",
     VFO_A,
     [] { return ft757ii_driver().select(FT757II_SLOT_VFO); },
     RADIO_DONE,
     {},
     true},
    {"select_vfo_b",
     VFO_A,
     [] { return ft757ii_driver().select(FT757_SLOT_VFO_B); },
     0,
     {"05 01 00 00 00"},
     true},
    {"select_memory_7",
     VFO_A,
     [] { return ft757ii_driver().select(FT757II_SLOT_MEMORY_0 + 7); },
     0,
     {"02 07 00 00 00"},
     true},
    {"select_memory_10_rejected",
     VFO_A,
     [] { return ft757ii_driver().select_memory(14); },
     -1,
     {},
     true},
    {"select_with_clarifier",
     VFO_CLAR,
     [] { return ft757ii_driver().select(FT757_SLOT_VFO_B); },
     0,
     {},
     true},
    {"clarifier_on_in_memory",
     MEM_CH3,
     [] { return ft757ii_driver().set_clarifier(1); },
     RADIO_DONE,
     {},
     true},
    {"clarifier_off_in_memory",
     MEM_CH3,
     [] { return ft757ii_driver().set_clarifier(0); },
     0,
     {"09 00 00 00 00"},
     true},
    {"split_in_memory_sends_nothing",
     MEM_CH3,
     [] { return ft757ii_driver().set_split(1); },
     0,
     {},
     true},
    {"split_on",
     VFO_A,
     [] { return ft757ii_driver().set_split(2); },
     RADIO_DONE,
     {"01 01 00 00 00"},
     true},
    {"coverage_gen",
     VFO_A,
     [] { return ft757ii_driver().set_coverage(1); },
     0,
     {"0D 01 00 00 00"},
     true},
    {"memory_up_from_9",
     MEM_CH9,
     [] { return ft757ii_driver().memory_up(); },
     0,
     {"07 00 00 00 00"},
     true},
    {"memory_down_from_0",
     MEM_CH0,
     [] { return ft757ii_driver().memory_down(); },
     0,
     {"08 00 00 00 00"},
     true},
    {"step_tune_vfo",
     VFO_A,
     [] { return ft757ii_driver().step_tune(0, "01.000.00"); },
     0,
     {"0A 01 52 00 00"},
     true},
    {"step_tune_memory_down",
     MEM_CH3,
     [] { return ft757ii_driver().step_tune(1, "01.000.00"); },
     0,
     {"08 00 00 00 00"},
     true},
};

class Ft757iiOperations : public Ft757iiSimRadio,
                          public testing::WithParamInterface<OperationCase> {};

TEST_P(Ft757iiOperations, SendsTheseBlocks) {
    const OperationCase& c = GetParam();
    start_synced(c.options);
    EXPECT_EQ(c.operation(), c.result);
    const Ft757iiImage kept = ft757ii_image;
    EXPECT_EQ(sent_since_mark(), c.sent);  // reads the status anew
    if (c.image_follows) {
        for (int i = 0; i < FT757II_STATUS_LENGTH; ++i) {
            const bool clarifier_record = i >= 20 && i < 25;  // nothing reads it while off
            if (clarifier_record) continue;
            EXPECT_EQ(kept.bytes[i], ft757ii_image.bytes[i]) << "at " << i;
        }
    }
    EXPECT_EQ(failure_reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft757iiOperations, testing::ValuesIn(OPERATION_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

// The radio sends each record's frequency least significant byte first.
TEST_F(Ft757iiSimRadio, RecordsInProgramOrder) {
    start_synced({"--vfo-a-freq", "14.310.00"});
    const simtest::Bytes raw = sim_image();
    ASSERT_EQ(raw.size(), size_t{FT757II_STATUS_LENGTH});
    EXPECT_EQ((simtest::Bytes(raw.begin() + 10, raw.begin() + 14)),
              (simtest::Bytes{0x00, 0x10, 0x43, 0x01}));
    Ft757iiDriver& radio = ft757ii_driver();
    EXPECT_STREQ(radio.freq_text(FT757_SLOT_VFO_A).text, "14.310.00");
    EXPECT_STREQ(radio.freq_text(FT757II_SLOT_MEMORY_0 + 9).text, "29.600.00");
    EXPECT_EQ(radio.mode(FT757II_SLOT_MEMORY_0 + 9), 5);
}

// While the clarifier is on, the VFO in use reads the clarifier record.
TEST_F(Ft757iiSimRadio, ClarifierRecordInTheVfoInUse) {
    start_synced({"--vfo", "b"});
    Ft757iiDriver& radio = ft757ii_driver();
    ASSERT_EQ(radio.set_clarifier(1), RADIO_DONE);
    ASSERT_EQ(radio.set_freq_text("07.051.20"), RADIO_DONE);
    EXPECT_EQ(sent_since_mark(), (Lines{"09 01 00 00 00", "0A 00 70 51 20"}));
    EXPECT_STREQ(radio.freq_text(FT757_SLOT_VFO_B).text, "07.051.20");
    EXPECT_STREQ(radio.freq_text(FT757_SLOT_VFO_A).text, "14.200.00");
    ASSERT_EQ(radio.set_clarifier(0), RADIO_DONE);
    EXPECT_STREQ(radio.freq_text(FT757_SLOT_VFO_B).text, "07.050.00");
}

}  // namespace
