// FT-747GX radio operations: the blocks each one puts on the wire, checked in radiosim's log
// ("OP P1 P2 P3 P4"; on the wire the block goes P4, P3, P2, P1, OP), and the image fields the
// driver writes itself, checked against the radio's next status.
#include <gtest/gtest.h>

#include <cstring>

#include "models/ft747/ft747_commands.h"
#include "models/ft747/ft747_driver.h"
#include "tests/models/ft747/sim_radio.h"

namespace {

// Runs one driver operation per table row against the simulated radio and checks what it returned,
// which blocks went out and which image bytes it changed by itself. A row's options set the
// radio's starting state, start_synced() brings the driver level with it, and a captureless
// function then performs the operation. The image is copied before the log is examined, so the
// bytes the driver wrote can be compared with the image as it stands afterwards. Two separate
// sequences cover what a single row cannot: a stored channel read back, and a series opened and
// closed.
const Options VFO_A = {};  // the simulator starts in VFO mode on VFO-A, 14.200.00 USB
const Options VFO_B = {"--vfo", "b"};
const Options MEM_CH5 = {"--mode", "mem", "--channel", "5"};
// Memory mode still has a VFO behind it. With VFO-B there, select(FT747_SLOT_VFO) sends 05 01 and
// a store works through VFO-B instead of VFO-A.
const Options MEM_CH5_VFO_B = {"--mode", "mem", "--channel", "5", "--vfo", "b"};
const Options VFO_CLAR = {"--clarifier", "on"};
// Without a channel option the simulator is on channel 0. Selecting channel 3 from here is
// accepted but puts no block on the wire while the clarifier is on.
const Options MEM_CLAR = {"--mode", "mem", "--clarifier", "on"};
const Options SPLIT = {"--split", "on"};

// Starts in memory mode on the given channel, so the step rows can begin at an edge: 9 going up
// must recall channel 0, and 0 going down must recall channel 9.
Options mem_channel(const char* channel) {
    return {"--mode", "mem", "--channel", channel};
}

Options vfo_a_at(const char* freq) {
    return {"--vfo-a-freq", freq};
}

// Packed BCD, two digits a byte with the highest first and 10 Hz as the last digit: 01 43 10 00
// reads 14.310.00. The log shows the same bytes in this order after the 0A.
int set_freq_14_310() {
    const uint8_t bcd[] = {0x01, 0x43, 0x10, 0x00};
    return ft747_set_freq_bcd(bcd);
}

// Writes 14.310.00 with mode index 3 to the current channel, so the caller has to start in memory
// mode on the channel it means to change.
int store_14_310_cwn() {
    const uint8_t bcd[] = {0x01, 0x43, 0x10, 0x00};
    return ft747_driver().store_memory(bcd, 3);
}

// A switch set, then its state as the image holds it; -1 for a switch that failed.
int split_after(int op) {
    // Returning the image's state rather than the requested one proves that the driver recorded
    // the switch. Toggling with op 2 depends on that record: from split on it sends 01 00 and the
    // result is 0.
    Ft747Driver& radio = ft747_driver();
    return radio.set_split(op) == RADIO_FAILED ? -1 : radio.split_on();
}

// A switch that is ignored differs here from one that failed. Switching on in memory mode sends
// nothing and returns 0, because the clarifier stays off, while the bad op -1 returns -1.
int clarifier_after(int op) {
    Ft747Driver& radio = ft747_driver();
    return radio.set_clarifier(op) == RADIO_FAILED ? -1 : radio.clarifier_on();
}

// Image offsets that must hold what the radio reports once the operation is done.
using Offsets = std::vector<int>;
const Offsets FLAGS = {FT747_IMAGE_FLAGS};
const Offsets FLAGS_CHANNEL = {FT747_IMAGE_FLAGS, FT747_IMAGE_MEMORY_CHANNEL};
// Tuning the VFO in use changes two places in the image, its own record and the displayed
// frequency, four BCD bytes each. An operation that updated just one would leave the other behind
// the radio.
const Offsets VFO_A_FREQ_DISPLAY = {9, 10, 11, 12, 2, 3, 4, 5};
// The mode is held twice as well, once in VFO-A's record and once for the display.
const Offsets VFO_A_MODE_DISPLAY = {13, 24};

// One row of the table. The rows copy the option and offset constants above while the program's
// statics are being initialised, so those constants must stay defined before the table.
struct OperationCase {
    const char* name;
    Options options;
    // A plain function pointer, so a lambda used here cannot capture anything and has to reach the
    // radio through ft747_driver() or the series functions.
    int (*operation)();
    // Mostly 0 for done and -1 for refused, but the split and clarifier rows hold the resulting
    // state, so 1 there means on.
    int result;
    // The complete list in order. An empty list requires that no block went out, which is how the
    // rows for refused arguments show that checking comes before sending.
    Lines sent;
    // An empty list skips the image comparison, leaving the result and the blocks as the row's
    // checks.
    Offsets follows;
};

// googletest finds this overload through the type's namespace and prints the row's name instead of
// the bytes of the struct.
void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

// A store has no direct block for a channel's contents, so its rows list a detour. From channel 5
// with VFO-A behind it: 05 00 selects the VFO, 0A and 0C load the new frequency and mode, 03 05
// copies them to channel 5, a second 0A and 0C restore 14.200.00 and mode 1, and 02 05 recalls the
// channel. Changing only the frequency or only the mode in memory mode takes the same seven
// blocks, with the channel's other value sent unchanged.
const OperationCase OPERATION_CASES[] = {
    {"read_status", VFO_A, [] { return series_read_status(); }, 0, {STATUS_REQUEST_LINE}, {}},
    // 00 10 43 01 0A on the wire.
    {"set_freq_bcd", VFO_A, set_freq_14_310, 0, {"0A 01 43 10 00"}, {}},
    {"parameters_never_carry_over",
     VFO_A,
     [] { return set_freq_14_310() == 0 ? ft747_driver().set_mode_current(2) : -1; },
     0,
     {"0A 01 43 10 00", "0C 02 00 00 00"},
     VFO_A_MODE_DISPLAY},
    {"cat_switch_on",
     VFO_A,
     [] { return series_cat_switch(1); },
     0,
     {SERIES_START_LINE, STATUS_REQUEST_LINE},
     {}},
    {"cat_switch_off", VFO_A, [] { return series_cat_switch(0); }, 0, {}, {}},
    {"cat_switch_toggle_on",
     VFO_A,
     [] { return series_cat_switch(2); },
     0,
     {SERIES_START_LINE, STATUS_REQUEST_LINE},
     {}},
    {"cat_switch_toggle_off",
     VFO_A,
     [] { return series_cat_switch(1) == 0 ? series_cat_switch(2) : -1; },
     0,
     {SERIES_START_LINE, STATUS_REQUEST_LINE},
     {}},
    {"cat_switch_bad_op", VFO_A, [] { return series_cat_switch(3); }, -1, {}, {}},
    {"hook_before_opens_once",
     VFO_A,
     [] { return series_hook_before_write() == 0 ? series_hook_before_write() : -1; },
     0,
     {SERIES_START_LINE, STATUS_REQUEST_LINE},
     {}},
    {"hook_after_sends_nothing", VFO_A, [] { return series_hook_after_write(); }, 0, {}, {}},
    {"select_vfo_b",
     VFO_A,
     [] { return ft747_driver().select(FT747_SLOT_VFO_B); },
     0,
     {"05 01 00 00 00"},
     FLAGS},
    {"select_vfo_a_from_memory",
     MEM_CH5_VFO_B,
     [] { return ft747_driver().select(FT747_SLOT_VFO_A); },
     0,
     {"05 00 00 00 00"},
     FLAGS},
    {"select_vfo_in_use",
     MEM_CH5_VFO_B,
     [] { return ft747_driver().select(FT747_SLOT_VFO); },
     0,
     {"05 01 00 00 00"},
     FLAGS},
    {"select_mem_current",
     VFO_B,
     [] { return ft747_driver().select(FT747_SLOT_MEM); },
     0,
     {"02 00 00 00 00"},
     FLAGS_CHANNEL},
    {"select_memory_slot",
     VFO_A,
     [] { return ft747_driver().select(FT747_SLOT_MEMORY_0 + 12); },
     0,
     {"02 0C 00 00 00"},
     FLAGS_CHANNEL},
    {"select_memory_19",
     MEM_CH5,
     [] { return ft747_driver().select_memory(FT747_SLOT_MEMORY_0 + 19); },
     0,
     {"02 13 00 00 00"},
     FLAGS_CHANNEL},
    {"select_display_rejected",
     VFO_A,
     [] { return ft747_driver().select(FT747_SLOT_DISPLAY); },
     -1,
     {},
     {}},
    {"select_unknown_rejected", VFO_A, [] { return ft747_driver().select(27); }, -1, {}, {}},
    {"select_memory_of_vfo_rejected",
     VFO_A,
     [] { return ft747_driver().select_memory(FT747_SLOT_VFO_B); },
     -1,
     {},
     {}},
    {"select_memory_20_rejected",
     VFO_A,
     [] { return ft747_driver().select_memory(FT747_SLOT_MEMORY_0 + 20); },
     -1,
     {},
     {}},
    {"select_with_clarifier",
     VFO_CLAR,
     [] { return ft747_driver().select(FT747_SLOT_VFO_B); },
     0,
     {},
     FLAGS},
    {"select_mem_with_clarifier",
     VFO_CLAR,
     [] { return ft747_driver().select(FT747_SLOT_MEM); },
     0,
     {},
     FLAGS},
    {"select_memory_with_clarifier",
     MEM_CLAR,
     [] { return ft747_driver().select_memory(FT747_SLOT_MEMORY_0 + 3); },
     0,
     {},
     FLAGS_CHANNEL},
    {"split_on", VFO_A, [] { return split_after(1); }, 1, {"01 01 00 00 00"}, FLAGS},
    {"split_off", SPLIT, [] { return split_after(0); }, 0, {"01 00 00 00 00"}, FLAGS},
    {"split_toggle_off", SPLIT, [] { return split_after(2); }, 0, {"01 00 00 00 00"}, FLAGS},
    {"split_toggle_on_in_memory",
     MEM_CH5,
     [] { return split_after(2); },
     1,
     {"01 01 00 00 00"},
     FLAGS},
    {"split_bad_op", VFO_A, [] { return split_after(3); }, -1, {}, {}},
    {"clarifier_on", VFO_A, [] { return clarifier_after(1); }, 1, {"09 01 00 00 00"}, FLAGS},
    {"clarifier_on_in_memory", MEM_CH5, [] { return clarifier_after(1); }, 0, {}, FLAGS},
    {"clarifier_toggle_in_memory", MEM_CH5, [] { return clarifier_after(2); }, 0, {}, FLAGS},
    {"clarifier_off_when_off",
     VFO_A,
     [] { return clarifier_after(0); },
     0,
     {"09 00 00 00 00"},
     FLAGS},
    // The VFO gets back the frequency it had when the clarifier went on.
    {"clarifier_on_moved_off",
     VFO_A,
     [] {
         // Both steps must succeed before the toggle. If the clarifier were not recorded as on, op
         // 2 would switch it on instead of off and the row would test something else.
         if (clarifier_after(1) != 1 || ft747_driver().set_freq_text("14.201.50") != RADIO_DONE)
             return -1;
         // The toggle finds the clarifier on, so the result is 0. It sends 09 00 and then
         // 14.200.00, not the 14.201.50 tuned in between.
         return clarifier_after(2);
     },
     0,
     {"09 01 00 00 00", "0A 01 42 01 50", "09 00 00 00 00", "0A 01 42 00 00"},
     {0, 9, 10, 11, 12, 2, 3, 4, 5}},
    // Found on at the start: the VFO's own record is the base.
    {"clarifier_found_on_off",
     VFO_CLAR,
     [] { return clarifier_after(0); },
     0,
     {"09 00 00 00 00", "0A 01 42 00 00"},
     {0, 9, 10, 11, 12, 2, 3, 4, 5}},
    {"clarifier_off_in_memory",
     MEM_CLAR,
     [] { return clarifier_after(0); },
     0,
     {"09 00 00 00 00"},
     FLAGS},
    {"clarifier_bad_op", VFO_A, [] { return clarifier_after(-1); }, -1, {}, {}},
    // The current channel through the VFO in use, which is put back.
    {"store_memory",
     MEM_CH5,
     store_14_310_cwn,
     0,
     {"05 00 00 00 00", "0A 01 43 10 00", "0C 03 00 00 00", "03 05 00 00 00", "0A 01 42 00 00",
      "0C 01 00 00 00", "02 05 00 00 00"},
     FLAGS_CHANNEL},
    {"store_memory_through_vfo_b",
     MEM_CH5_VFO_B,
     store_14_310_cwn,
     0,
     {"05 01 00 00 00", "0A 01 43 10 00", "0C 03 00 00 00", "03 05 00 00 00", "0A 00 70 50 00",
      "0C 00 00 00 00", "02 05 00 00 00"},
     FLAGS_CHANNEL},
    {"set_freq_text_vfo",
     VFO_A,
     [] { return ft747_driver().set_freq_text("07.123.45"); },
     0,
     {"0A 00 71 23 45"},
     VFO_A_FREQ_DISPLAY},
    {"set_freq_text_vfo_b",
     VFO_B,
     [] { return ft747_driver().set_freq_text("21.000.00"); },
     0,
     {"0A 02 10 00 00"},
     {17, 18, 19, 20, 2, 3, 4, 5}},
    {"set_freq_text_clarifier",
     VFO_CLAR,
     [] { return ft747_driver().set_freq_text("14.200.70"); },
     0,
     {"0A 01 42 00 70"},
     {2, 3, 4, 5, 9, 10, 11, 12}},
    {"set_freq_text_memory",
     MEM_CH5,
     [] { return ft747_driver().set_freq_text("18.120.00"); },
     0,
     {"05 00 00 00 00", "0A 01 81 20 00", "0C 01 00 00 00", "03 05 00 00 00", "0A 01 42 00 00",
      "0C 01 00 00 00", "02 05 00 00 00"},
     {0, 23, 67, 68, 69, 70, 71, 2, 3, 4, 5}},
    {"set_freq_text_lowest",
     VFO_A,
     [] { return ft747_driver().set_freq_text("00.100.00"); },
     0,
     {"0A 00 01 00 00"},
     VFO_A_FREQ_DISPLAY},
    {"set_freq_text_highest",
     VFO_A,
     [] { return ft747_driver().set_freq_text("29.999.99"); },
     0,
     {"0A 02 99 99 99"},
     VFO_A_FREQ_DISPLAY},
    {"set_freq_text_30_mhz",
     VFO_A,
     [] { return ft747_driver().set_freq_text("30.000.00"); },
     -1,
     {},
     {}},
    {"set_freq_text_below_range",
     VFO_A,
     [] { return ft747_driver().set_freq_text("00.099.99"); },
     -1,
     {},
     {}},
    {"set_freq_text_unreadable",
     VFO_A,
     [] { return ft747_driver().set_freq_text("abc"); },
     -1,
     {},
     {}},
    {"set_freq_text_missing",
     VFO_A,
     [] { return ft747_driver().set_freq_text(nullptr); },
     -1,
     {},
     {}},
    {"set_mode_current_vfo",
     VFO_A,
     [] { return ft747_driver().set_mode_current(7); },
     0,
     {"0C 07 00 00 00"},
     VFO_A_MODE_DISPLAY},
    {"set_mode_current_memory",
     MEM_CH5,
     [] { return ft747_driver().set_mode_current(3); },
     0,
     {"05 00 00 00 00", "0A 01 81 00 00", "0C 03 00 00 00", "03 05 00 00 00", "0A 01 42 00 00",
      "0C 01 00 00 00", "02 05 00 00 00"},
     {0, 23, 71, 24}},
    {"set_mode_current_bad_mode",
     VFO_A,
     [] { return ft747_driver().set_mode_current(8); },
     -1,
     {},
     {}},
    {"set_freq_mode_vfo",
     VFO_A,
     [] { return ft747_driver().set_freq_mode("07.100.00", 1); },
     0,
     {"0A 00 71 00 00", "0C 01 00 00 00"},
     {9, 10, 11, 12, 13, 2, 3, 4, 5, 24}},
    {"set_freq_mode_bad_text",
     VFO_A,
     [] { return ft747_driver().set_freq_mode("1234.5", 1); },
     -1,
     {},
     {}},
    // Channel steps cover channels 0 to 9.
    {"memory_up_from_9",
     mem_channel("9"),
     [] { return ft747_driver().memory_up(); },
     0,
     {"02 00 00 00 00"},
     FLAGS_CHANNEL},
    {"memory_down_from_0",
     mem_channel("0"),
     [] { return ft747_driver().memory_down(); },
     0,
     {"02 09 00 00 00"},
     FLAGS_CHANNEL},
    {"memory_up_from_3",
     mem_channel("3"),
     [] { return ft747_driver().memory_up(); },
     0,
     {"02 04 00 00 00"},
     FLAGS_CHANNEL},
    {"memory_down_from_5",
     mem_channel("5"),
     [] { return ft747_driver().memory_down(); },
     0,
     {"02 04 00 00 00"},
     FLAGS_CHANNEL},
    {"memory_up_from_15",
     mem_channel("15"),
     [] { return ft747_driver().memory_up(); },
     0,
     {"02 00 00 00 00"},
     FLAGS_CHANNEL},
    {"step_tune_memory_down",
     mem_channel("0"),
     [] { return ft747_driver().step_tune(1, "00.010.00"); },
     0,
     {"02 09 00 00 00"},
     FLAGS_CHANNEL},
    {"step_tune_memory_up",
     mem_channel("9"),
     [] { return ft747_driver().step_tune(0, "00.010.00"); },
     0,
     {"02 00 00 00 00"},
     FLAGS_CHANNEL},
    {"step_tune_up",
     VFO_A,
     [] { return ft747_driver().step_tune(0, "00.010.00"); },
     0,
     {"0A 01 42 10 00"},
     VFO_A_FREQ_DISPLAY},
    {"step_tune_down_vfo_b",
     VFO_B,
     [] { return ft747_driver().step_tune(1, "00.000.50"); },
     0,
     {"0A 00 70 49 50"},
     {17, 18, 19, 20, 2, 3, 4, 5}},
    // Wrapped steps.
    {"step_tune_up_past_30",
     vfo_a_at("29.500.00"),
     [] { return ft747_driver().step_tune(0, "01.000.00"); },
     0,
     {"0A 00 05 00 00"},
     VFO_A_FREQ_DISPLAY},
    {"step_tune_up_past_30_by_half",
     vfo_a_at("29.800.00"),
     [] { return ft747_driver().step_tune(0, "00.500.00"); },
     0,
     {"0A 00 03 00 00"},
     VFO_A_FREQ_DISPLAY},
    {"step_tune_down_below_range",
     vfo_a_at("00.100.00"),
     [] { return ft747_driver().step_tune(1, "00.005.00"); },
     0,
     {"0A 02 90 95 00"},
     VFO_A_FREQ_DISPLAY},
    {"step_tune_up_into_range",
     vfo_a_at("29.980.00"),
     [] { return ft747_driver().step_tune(0, "00.050.00"); },
     0,
     {"0A 00 01 30 00"},
     VFO_A_FREQ_DISPLAY},
    {"step_tune_clarifier",
     VFO_CLAR,
     [] { return ft747_driver().step_tune(0, "00.000.10"); },
     0,
     {"0A 01 42 00 10"},
     {2, 3, 4, 5, 9, 10, 11, 12}},
    {"step_tune_unreadable", VFO_A, [] { return ft747_driver().step_tune(0, "step"); }, -1, {}, {}},
    {"image_put_freq",
     VFO_A,
     [] {
         // This changes the image alone, so no block is expected. The offsets stay empty because
         // the simulator's VFO-B still holds 07.050.00 and would not agree with the image.
         const uint8_t bcd[] = {0x01, 0x43, 0x10, 0x00};
         return ft747_image_put_freq(bcd, FT747_SLOT_VFO_B);
     },
     0,
     {},
     {}},
};

// The fixture comes from the simulator class, so the parameter interface has to be added beside it
// for GetParam() to work.
class Ft747Operations : public Ft747SimRadio, public testing::WithParamInterface<OperationCase> {};

TEST_P(Ft747Operations, SendsTheseBlocks) {
    const OperationCase& c = GetParam();
    // The image must be known before the operation: toggles read their old state from it, and
    // stores need the VFO contents they put back. Traffic from this start is not part of the
    // expected blocks.
    start_synced(c.options);
    EXPECT_EQ(c.operation(), c.result);
    // Copy before examining the log. Taken later, the copy could no longer show what the driver
    // wrote on its own.
    const Ft747Image after = ft747_image;
    EXPECT_EQ(sent_since_mark(), c.sent);
    // Holds for the refused rows too: a bad argument is answered with -1 and is not reported as a
    // radio failure.
    EXPECT_EQ(failure_reports, 0);
    // Only the listed bytes are compared, and a mismatch does not stop the loop, so one run shows
    // every offset that is wrong.
    for (int offset : c.follows)
        EXPECT_EQ(after.bytes[offset], ft747_image.bytes[offset]) << "image byte " << offset;
}

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Ft747Operations, testing::ValuesIn(OPERATION_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

using Ft747Sequences = Ft747SimRadio;

// After a store the radio holds the channel as written, and the image read back says so.
TEST_F(Ft747Sequences, StoredMemoryReadsBack) {
    start_synced(MEM_CH5);
    ASSERT_EQ(store_14_310_cwn(), 0);
    // A fresh status replaces what the driver put in the image during the store, so the checks
    // below are about the radio's contents.
    ASSERT_EQ(series_read_status(), 0);
    Ft747Driver& radio = ft747_driver();
    EXPECT_STREQ(radio.freq_text(FT747_SLOT_MEMORY_0 + 5).text, "14.310.00");
    EXPECT_EQ(radio.mode(FT747_SLOT_MEMORY_0 + 5), 3);
    // The store passed through VFO mode; its last block, 02 05, must have brought the radio back
    // to the channel.
    EXPECT_EQ(radio.vfo_or_mem(), FT747_SLOT_MEM);
    // VFO-A carried 14.310.00 and mode 3 on their way to the channel, so its old frequency and
    // mode must be back.
    EXPECT_STREQ(radio.freq_text(FT747_SLOT_VFO_A).text, "14.200.00");
    EXPECT_EQ(radio.mode(FT747_SLOT_VFO_A), 1);
}

// A series opened by the hook is closed by the other without traffic.
TEST_F(Ft747Sequences, SeriesOpenAndClose) {
    // The series must still be closed here, because the first hook is expected to send the series
    // start and the status request itself.
    start(VFO_A);
    EXPECT_EQ(series_hook_before_write(), 0);
    EXPECT_EQ(cat_series_open, 1);
    EXPECT_EQ(series_hook_after_write(), 0);
    EXPECT_EQ(cat_series_open, 0);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(sent_since_mark(), (Lines{SERIES_START_LINE, STATUS_REQUEST_LINE}));
    // Checked once more after the log was examined, so that a series left open by that step would
    // show.
    EXPECT_EQ(cat_series_open, 0);
}

}  // namespace
