// FT-980 radio operations: the commands each one puts on the wire, checked in radiosim's log.
#include <gtest/gtest.h>

#include "models/ft980/ft980_commands.h"
#include "models/ft980/ft980_driver.h"
#include "panel/convert.h"
#include "tests/models/ft980/sim_radio.h"

namespace {

using Options = std::vector<std::string>;

// Runs driver operations against a simulated radio and compares the logged commands with an exact
// list. Start options put the simulator in a known state, the driver syncs its image with it, and
// the operation under test then decides from that image what to send. Single operations live in
// one table. The composite tests cover memory writes that borrow a VFO and must put it back, so
// they also compare the simulator's own image with the driver's.
const Options VFO_HAM = {"--cat", "on"};  // the simulator starts in VFO mode on the ham VFO
const Options VFO_GEN = {"--cat", "on", "--band", "gen"};
const Options MEM_CH5 = {"--cat", "on", "--mode", "mem", "--channel", "5"};
// With memory tuning or the clarifier on, a frequency goes out as one 08 command even in memory
// mode, without the detour through a VFO that a stored channel needs.
const Options MEM_TUNE = {"--cat", "on", "--mode", "mem", "--mem-tune", "on"};
const Options MEM_CLAR = {"--cat", "on", "--mode", "mem", "--clarifier", "on"};
const Options VFO_CLAR = {"--cat", "on", "--clarifier", "on"};

// Shared by the plain frequency case and the one that sends a mode right after it, where the mode
// command must carry zeros and not these leftover digits.
int set_freq_14_310() {
    const uint8_t bcd[] = {0x01, 0x43, 0x10, 0x00};
    return radio_set_freq_bcd(bcd);
}

struct OperationCase {
    const char* name;
    Options options;
    // A plain function pointer, so the table's lambdas can't capture; each case has to build its
    // own arguments.
    int (*operation)();
    // 0 also covers a request that already holds and sends nothing; -1 marks a rejected argument,
    // with an empty command list.
    int result;
    Lines commands;  // each answered by a status request
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

// Command bytes are hexadecimal. Opcode 0A takes a code: channel k is k itself and mode m is 10 +
// m, so mode 7 is 17. Code 27 and opcode 00 are toggles, sent only when the image shows the other
// state; that is why on and off expect the same bytes. Selecting a VFO or channel first switches
// to the mode it belongs to if needed. Accepted frequencies run from 00.100.00 to just under
// 30.000.00: stepping 00.500.00 down by 00.400.01 gives 00.099.99 and is refused.
const OperationCase OPERATION_CASES[] = {
    {"read_status", VFO_HAM, [] { return ft980_driver().read_status(); }, 0, {"01 00 00 00 00"}},
    {"set_freq_bcd", VFO_HAM, set_freq_14_310, 0, {"08 01 43 10 00"}},
    {"parameters_never_carry_over",
     VFO_HAM,
     [] { return set_freq_14_310() == 0 ? radio_set_mode(1) : -1; },
     0,
     {"08 01 43 10 00", "0A 11 00 00 00"}},
    {"set_mode_fm", VFO_HAM, [] { return radio_set_mode(7); }, 0, {"0A 17 00 00 00"}},
    {"set_mode_out_of_range", VFO_HAM, [] { return radio_set_mode(8); }, -1, {}},
    {"set_mode_negative", VFO_HAM, [] { return radio_set_mode(-1); }, -1, {}},
    {"select_mem", VFO_HAM, [] { return ft980_driver().select(SLOT_MEM); }, 0, {"0A 1E 00 00 00"}},
    {"select_vfo", MEM_CH5, [] { return ft980_driver().select(SLOT_VFO); }, 0, {"0A 1F 00 00 00"}},
    {"select_split_rxv",
     VFO_HAM,
     [] { return ft980_driver().select(SLOT_SPLIT_RXV); },
     0,
     {"0A 1D 00 00 00"}},
    {"select_split_rxm",
     VFO_HAM,
     [] { return ft980_driver().select(SLOT_SPLIT_RXM); },
     0,
     {"0A 1C 00 00 00"}},
    {"select_gen_vfo_in_vfo_mode",
     VFO_HAM,
     [] { return ft980_driver().select(SLOT_GEN_VFO); },
     0,
     {"0A 21 00 00 00"}},
    {"select_ham_vfo_in_mem_mode",
     MEM_CH5,
     [] { return ft980_driver().select(SLOT_HAM_VFO); },
     0,
     {"0A 1F 00 00 00", "0A 22 00 00 00"}},
    {"select_memory_in_mem_mode",
     MEM_CH5,
     [] { return ft980_driver().select(SLOT_MEMORY_0 + 7); },
     0,
     {"0A 07 00 00 00"}},
    {"select_memory_in_vfo_mode",
     VFO_HAM,
     [] { return ft980_driver().select(SLOT_MEMORY_0 + 15); },
     0,
     {"0A 1E 00 00 00", "0A 0F 00 00 00"}},
    {"select_display_rejected",
     VFO_HAM,
     [] { return ft980_driver().select(SLOT_DISPLAY); },
     -1,
     {}},
    {"select_clarifier_rejected",
     VFO_HAM,
     [] { return ft980_driver().select(SLOT_CLARIFIER); },
     -1,
     {}},
    {"select_memory_16_rejected",
     MEM_CH5,
     [] { return ft980_driver().select_memory(SLOT_MEMORY_0 + 16); },
     -1,
     {}},
    {"select_memory_below_rejected",
     MEM_CH5,
     [] { return ft980_driver().select_memory(2); },
     -1,
     {}},
    {"clarifier_on",
     VFO_HAM,
     [] { return ft980_driver().set_clarifier(1); },
     0,
     {"0A 27 00 00 00"}},
    {"clarifier_off_when_off", VFO_HAM, [] { return ft980_driver().set_clarifier(0); }, 0, {}},
    {"clarifier_on_when_on", VFO_CLAR, [] { return ft980_driver().set_clarifier(1); }, 0, {}},
    {"clarifier_off",
     VFO_CLAR,
     [] { return ft980_driver().set_clarifier(0); },
     0,
     {"0A 27 00 00 00"}},
    {"clarifier_toggle",
     VFO_HAM,
     [] { return ft980_driver().set_clarifier(2); },
     0,
     {"0A 27 00 00 00"}},
    {"clarifier_bad_op", VFO_HAM, [] { return ft980_driver().set_clarifier(3); }, -1, {}},
    {"fsk_shift_425",
     VFO_HAM,
     [] { return ft980_driver().set_fsk_shift(2); },
     0,
     {"06 40 00 00 00"}},
    {"fsk_shift_170",
     VFO_HAM,
     [] { return ft980_driver().set_fsk_shift(1); },
     0,
     {"06 C0 00 00 00"}},
    {"fsk_shift_bad_index", VFO_HAM, [] { return ft980_driver().set_fsk_shift(4); }, -1, {}},
    {"cat_on_when_on", VFO_HAM, [] { return ft980_driver().cat_switch(1); }, 0, {}},
    {"cat_off", VFO_HAM, [] { return ft980_driver().cat_switch(0); }, 0, {"00 00 00 00 00"}},
    {"cat_toggle", VFO_HAM, [] { return ft980_driver().cat_switch(2); }, 0, {"00 00 00 00 00"}},
    {"cat_bad_op", VFO_HAM, [] { return ft980_driver().cat_switch(3); }, -1, {}},
    {"cat_on_when_off",
     {"--cat", "off"},
     [] { return ft980_driver().cat_switch(1); },
     0,
     {"00 00 00 00 00"}},
    {"set_freq_text_vfo",
     VFO_HAM,
     [] { return ft980_driver().set_freq_text("07.123.45"); },
     0,
     {"08 00 71 23 45"}},
    {"set_freq_text_mem_tune",
     MEM_TUNE,
     [] { return ft980_driver().set_freq_text("14.000.00"); },
     0,
     {"08 01 40 00 00"}},
    {"set_freq_text_mem_clarifier",
     MEM_CLAR,
     [] { return ft980_driver().set_freq_text("14.001.00"); },
     0,
     {"08 01 40 01 00"}},
    {"set_freq_text_lowest",
     VFO_HAM,
     [] { return ft980_driver().set_freq_text("00.100.00"); },
     0,
     {"08 00 01 00 00"}},
    {"set_freq_text_30_mhz",
     VFO_HAM,
     [] { return ft980_driver().set_freq_text("30.000.00"); },
     -1,
     {}},
    {"set_freq_text_below_range",
     VFO_HAM,
     [] { return ft980_driver().set_freq_text("00.099.99"); },
     -1,
     {}},
    {"set_freq_text_unreadable",
     VFO_HAM,
     [] { return ft980_driver().set_freq_text("abc"); },
     -1,
     {}},
    {"set_freq_text_missing",
     VFO_HAM,
     [] { return ft980_driver().set_freq_text(nullptr); },
     -1,
     {}},
    {"set_mode_current_vfo",
     VFO_HAM,
     [] { return ft980_driver().set_mode_current(2); },
     0,
     {"0A 12 00 00 00"}},
    {"set_freq_mode_vfo",
     VFO_GEN,
     [] { return ft980_driver().set_freq_mode("07.100.00", 1); },
     0,
     {"08 00 71 00 00", "0A 11 00 00 00"}},
    {"set_freq_mode_bad_text",
     VFO_GEN,
     [] { return ft980_driver().set_freq_mode("1234.5", 1); },
     -1,
     {}},
    {"store_memory_bad_mode",
     MEM_CH5,
     [] {
         // A valid frequency, 14.000.00, leaves the mode 8 as the sole reason for refusal. It must
         // be refused before the first command, or the radio would be left halfway through the VFO
         // sequence.
         const uint8_t bcd[] = {0x01, 0x40, 0x00, 0x00};
         return ft980_driver().store_memory(bcd, 8);
     },
     -1,
     {}},
    // Step-tune: channel steps wrap between 9 and 0; frequency steps stay in the radio's range.
    {"step_down_from_channel_0",
     {"--cat", "on", "--mode", "mem", "--channel", "0"},
     [] { return ft980_driver().step_tune(1, "01.000.00"); },
     0,
     {"0A 09 00 00 00"}},
    {"step_up_from_channel_9",
     {"--cat", "on", "--mode", "mem", "--channel", "9"},
     [] { return ft980_driver().step_tune(0, "01.000.00"); },
     0,
     {"0A 00 00 00 00"}},
    {"step_up_from_channel_5",
     MEM_CH5,
     [] { return ft980_driver().step_tune(0, "00.000.10"); },
     0,
     {"0A 06 00 00 00"}},
    {"step_up_frequency",
     {"--cat", "on", "--ham-freq", "14.200.00"},
     [] { return ft980_driver().step_tune(0, "00.001.00"); },
     0,
     {"08 01 42 01 00"}},
    {"step_down_frequency",
     {"--cat", "on", "--ham-freq", "14.200.00"},
     [] { return ft980_driver().step_tune(1, "00.000.01"); },
     0,
     {"08 01 41 99 99"}},
    {"step_up_mem_tune",
     {"--cat", "on", "--mode", "mem", "--mem-tune", "on", "--mem", "0=07.050.00/LSB"},
     [] { return ft980_driver().step_tune(0, "00.010.00"); },
     0,
     {"08 00 70 60 00"}},
    {"step_up_out_of_range",
     {"--cat", "on", "--ham-freq", "29.500.00"},
     [] { return ft980_driver().step_tune(0, "01.000.00"); },
     -1,
     {}},
    {"step_down_below_zero",
     {"--cat", "on", "--band", "gen", "--gen-freq", "00.500.00"},
     [] { return ft980_driver().step_tune(1, "01.000.00"); },
     -1,
     {}},
    {"step_down_below_range",
     {"--cat", "on", "--band", "gen", "--gen-freq", "00.500.00"},
     [] { return ft980_driver().step_tune(1, "00.400.01"); },
     -1,
     {}},
    {"step_unreadable", VFO_HAM, [] { return ft980_driver().step_tune(0, "x"); }, -1, {}},
};

// SimRadio is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second test base class.
class Operations : public SimRadio, public testing::WithParamInterface<OperationCase> {};

TEST_P(Operations, SendExactlyTheirCommands) {
    const OperationCase& c = GetParam();
    // Syncing first matters because the operations choose their commands from the driver's image,
    // not by asking the radio.
    start_synced(c.options);
    EXPECT_EQ(c.operation(), c.result);
    // Full equality also fails on an extra or reordered command, which checking for the expected
    // ones alone would let through.
    EXPECT_EQ(since_mark(), with_status_requests(c.commands));
    // Holds for the rejected cases too: a bad argument returns -1 without raising a failure
    // report.
    EXPECT_EQ(failure_reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Ft980, Operations, testing::ValuesIn(OPERATION_CASES),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

using Composite = SimRadio;

// Returning std::string makes the comparisons below look at the characters and not at pointers,
// and keeps the text past the end of the driver's result.
std::string freq_text(SlotCode slot) {
    return ft980_driver().freq_text(slot).text;
}

// The memory record k in the simulator's image: mode, band, frequency text.
struct Record {
    int mode, band;
    std::string freq;
    // Lets one EXPECT_EQ compare mode, band and frequency together.
    bool operator==(const Record&) const = default;
};

// Reads the simulator's bytes and not the driver's, so a wrong driver image can't confirm itself.
// The image must be complete and k must be 0 to 15: record 15 takes bytes 142 to 147, the last of
// 148.
Record sim_memory(const simtest::Bytes& image, int k) {
    // For k = 3 this is offset 70, with the frequency at 72.
    const uint8_t* at = image.data() + 52 + 6 * k;
    // Nine characters such as 14.200.00 plus the terminator.
    char text[10];
    bcd_to_freq_text(at + 2, text);
    return {at[0], at[1], text};
}

// The radio starts on the general VFO while 14.200.00 needs the ham one, so this is the longest
// path: nine commands. Frequency and mode must both be in the VFO before it is stored, since the
// store writes the whole record. The restore has to run before the VFO choice is switched back, or
// the old ham values would land in the general VFO.
TEST_F(Composite, FrequencyIntoMemoryThroughTheHamVfo) {
    start_synced({"--cat", "on", "--mode", "mem", "--channel", "3", "--band", "gen", "--ham-freq",
                  "07.050.00", "--vfo-mode", "LSB", "--mem", "3=10.120.00/CWN"});
    EXPECT_EQ(ft980_driver().set_freq_text("14.200.00"), 0);
    EXPECT_EQ(since_mark(), with_status_requests({
                                "0A 1F 00 00 00",  // VFO mode
                                "0A 22 00 00 00",  // ham VFO
                                "08 01 42 00 00",  // the new frequency
                                "0A 13 00 00 00",  // the channel's own mode, CWN
                                "0A 29 00 00 00",  // VFO into memory
                                "08 00 70 50 00",  // the VFO's frequency back
                                "0A 10 00 00 00",  // and its mode
                                "0A 21 00 00 00",  // the general-coverage VFO again
                                "0A 1E 00 00 00",  // MEM mode
                            }));
    const simtest::Bytes image = sim_image();
    // Stops the test here if the image is short, because sim_memory indexes it unchecked.
    ASSERT_EQ(image.size(), 148u);
    // Mode 3 is the channel's old CWN, kept through a frequency-only change, and band 0x80 comes
    // from storing through the ham VFO.
    EXPECT_EQ(sim_memory(image, 3), (Record{3, 0x80, "14.200.00"}));
    EXPECT_EQ(ft980_driver().vfo_or_mem(), SLOT_MEM);
    EXPECT_EQ(ft980_driver().current_memory(), SLOT_MEMORY_0 + 3);
    EXPECT_EQ(freq_text(SLOT_MEM), "14.200.00");
    EXPECT_EQ(ft980_driver().mode(SLOT_MEM), 3);
    // The borrowed VFO shows its starting frequency again and not the 14.200.00 that passed
    // through it.
    EXPECT_EQ(freq_text(SLOT_HAM_VFO), "07.050.00");
    EXPECT_EQ(radio_image.bytes[39], 0x00);  // the VFOs back on general coverage
    EXPECT_EQ(image[39], 0x00);
}

// The mirror case: 05.000.00 goes through the general VFO while the radio starts on ham. The
// frequency picks the VFO, and with it the band byte stored in the record, here 0x00.
TEST_F(Composite, GeneralCoverageFrequencyThroughTheGeneralVfoAndBack) {
    start_synced({"--cat", "on", "--mode", "mem", "--channel", "1", "--band", "ham", "--gen-freq",
                  "09.500.00", "--vfo-mode", "AMN"});
    const uint8_t five_mhz[] = {0x00, 0x50, 0x00, 0x00};
    // Unlike the frequency-only call, this passes the mode as well: 4 is sent as 14, while the
    // VFO's own AMN returns as 15.
    EXPECT_EQ(ft980_driver().store_memory(five_mhz, 4), 0);
    EXPECT_EQ(since_mark(), with_status_requests({
                                "0A 1F 00 00 00",
                                "0A 21 00 00 00",  // general-coverage VFO for the write
                                "08 00 50 00 00",
                                "0A 14 00 00 00",
                                "0A 29 00 00 00",
                                "08 00 95 00 00",
                                "0A 15 00 00 00",
                                "0A 22 00 00 00",  // back to the ham VFO
                                "0A 1E 00 00 00",
                            }));
    EXPECT_EQ(sim_memory(sim_image(), 1), (Record{4, 0x00, "05.000.00"}));
    EXPECT_EQ(freq_text(SLOT_MEMORY_0 + 1), "05.000.00");
    // 0x80 shows the VFOs are back on the ham band after the detour.
    EXPECT_EQ(radio_image.bytes[39], 0x80);
}

// Changing only the mode still rewrites the full record, so the stored 14.250.00 is loaded into
// the VFO first. The ham VFO is already selected, so the two VFO-select commands drop out and
// seven remain.
TEST_F(Composite, ModeOfTheCurrentMemory) {
    start_synced({"--cat", "on", "--mode", "mem", "--channel", "4", "--mem", "4=14.250.00/USB"});
    EXPECT_EQ(ft980_driver().set_mode_current(7), 0);
    EXPECT_EQ(since_mark(), with_status_requests({
                                "0A 1F 00 00 00",
                                "08 01 42 50 00",
                                "0A 17 00 00 00",
                                "0A 29 00 00 00",
                                "08 01 42 00 00",  // the ham VFO's start frequency
                                "0A 11 00 00 00",  // and mode, USB
                                "0A 1E 00 00 00",
                            }));
    EXPECT_EQ(sim_memory(sim_image(), 4), (Record{7, 0x80, "14.250.00"}));
    EXPECT_EQ(ft980_driver().mode(SLOT_MEM), 7);
}

TEST_F(Composite, ImageFollowsTheRadio) {
    start_synced({"--cat", "on", "--band", "gen", "--gen-freq", "03.015.56"});
    EXPECT_EQ(ft980_driver().set_freq_mode("07.214.56", 4), 0);
    // These checks run before the full status read, so they depend on the image being kept current
    // by the operation itself. The display slot must agree with the VFO record it shows.
    EXPECT_EQ(freq_text(SLOT_GEN_VFO), "07.214.56");
    EXPECT_EQ(freq_text(SLOT_DISPLAY), "07.214.56");
    EXPECT_EQ(ft980_driver().mode(SLOT_VFO), 4);
    // A whole status read gives the same image the radio holds.
    ASSERT_EQ(ft980_driver().read_status(), 0);
    // Taken after the read, so both sides describe the same moment. The byte-for-byte comparison
    // then covers fields that no accessor above looks at.
    const simtest::Bytes image = sim_image();
    EXPECT_EQ(simtest::Bytes(radio_image.bytes, radio_image.bytes + RADIO_IMAGE_SIZE), image);
}

// At start-up the image is all zero, so switching the CAT on toggles blindly; a radio whose CAT
// was already on is toggled back on.
TEST_F(Composite, CatSwitchAtStartUp) {
    struct Case {
        const char* cat;
        Lines commands;
    };
    const Case cases[] = {
        {"off", {"00 00 00 00 00"}},
        {"on", {"00 00 00 00 00", "00 00 00 00 00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cat);
        // Uses start and not start_synced: the driver must not learn the CAT state beforehand, or
        // the radio that is already on would need no command.
        start({"--cat", c.cat});
        EXPECT_EQ(ft980_driver().cat_switch(1), 0);
        EXPECT_EQ(since_mark(), with_status_requests(c.commands));
        EXPECT_EQ(ft980_driver().cat_on(), 1);
        // Byte 26 is the CAT flag that cat_on reads from the driver's image; checking the
        // simulator's copy shows the radio really ended switched on.
        EXPECT_EQ(sim_image()[26], 1);
    }
}

}  // namespace
