// The FT-747GX as the shared application sees it: the installed driver, its slot roles, its
// start-up and its results in the interface's terms.
#include <chrono>

#include "cat/radio_driver.h"
#include "models/ft747/ft747_driver.h"
#include "tests/models/ft747/sim_radio.h"

namespace {

using Driver = Ft747SimRadio;

TEST(Ft747DriverRoles, SlotCodes) {
    RadioDriver& radio = radio_driver();
    // The same object is reached through the shared accessor and the model's own, so state set
    // through one is seen through the other.
    EXPECT_EQ(&radio, &ft747_driver());
    // Plain numbers pin the codes: memory n is 2 + n, so channel 19 is 21, below the VFO and
    // memory roles at 23 and 24.
    EXPECT_EQ(radio.slots.memory_0, 2);
    EXPECT_EQ(radio.slots.mem, 24);
    EXPECT_EQ(radio.slots.vfo, 23);
    // The display role follows whatever the radio is operating on, not the fixed display record.
    EXPECT_EQ(radio.slots.display, FT747_SLOT_OPERATING);
}

// Start-up reads the status in a series of its own and closes it again.
TEST_F(Driver, StartReadsTheStatus) {
    start({"--mode", "mem", "--channel", "7"});
    EXPECT_EQ(radio_driver().start(), RADIO_DONE);
    EXPECT_EQ(cat_series_open, 0);
    EXPECT_EQ(since_mark(), (Lines{SERIES_START_LINE, STATUS_REQUEST_LINE}));
    EXPECT_TRUE(ft747_image_equal(ft747_image, ft747_decoded(sim_image())));
    EXPECT_EQ(radio_driver().vfo_or_mem(), FT747_SLOT_MEM);
    EXPECT_EQ(radio_driver().current_memory(), FT747_SLOT_MEMORY_0 + 7);
    EXPECT_EQ(radio_driver().channel_char(), '7');
    EXPECT_STREQ(radio_driver().freq_text(radio_driver().slots.display).text, "24.950.00");
    EXPECT_EQ(radio_driver().mode(radio_driver().slots.display), 1);
    EXPECT_TRUE(radio_driver().cat_on());
}

TEST_F(Driver, StartFailsOnASilentRadio) {
    start({"--silent"});
    // A failed start still closes its series, and the tries together give a single report.
    EXPECT_EQ(radio_driver().start(), RADIO_FAILED);
    EXPECT_EQ(cat_series_open, 0);
    EXPECT_EQ(failure_reports, 1);
}

// Channels the memory table does not hold show as letters.
TEST_F(Driver, ChannelCharacterBeyondNine) {
    start_synced({"--mode", "mem", "--channel", "12"});
    EXPECT_EQ(radio_driver().channel_char(), 'C');
    start_synced({"--mode", "mem", "--channel", "9"});
    EXPECT_EQ(radio_driver().channel_char(), '9');
}

// operation is a plain function pointer, so the lambdas in the table cannot capture anything; they
// reach the radio through radio_driver().
struct ResultCase {
    const char* name;
    Options options;
    int (*operation)();
    int result;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

// The failing rows are refused for their arguments: slot 30 is unknown, 31 MHz lies above the 30
// MHz limit, and 5 is no switch setting. Rows that need another radio state give it as simulator
// options.
const ResultCase RESULT_CASES[] = {
    {"select_vfo_b", {}, [] { return radio_driver().select(FT747_SLOT_VFO_B); }, RADIO_DONE},
    {"select_unknown", {}, [] { return radio_driver().select(30); }, RADIO_FAILED},
    {"select_memory", {}, [] { return radio_driver().select_memory(5); }, RADIO_DONE},
    {"select_memory_with_clarifier",
     {"--clarifier", "on"},
     [] { return radio_driver().select_memory(5); },
     RADIO_DONE},
    {"set_freq_text", {}, [] { return radio_driver().set_freq_text("07.000.00"); }, RADIO_DONE},
    {"set_freq_text_out_of_range",
     {},
     [] { return radio_driver().set_freq_text("31.000.00"); },
     RADIO_FAILED},
    {"set_freq_mode", {}, [] { return radio_driver().set_freq_mode("07.000.00", 3); }, RADIO_DONE},
    {"step_tune", {}, [] { return radio_driver().step_tune(1, "00.001.00"); }, RADIO_DONE},
    {"step_tune_memory",
     {"--mode", "mem"},
     [] { return radio_driver().step_tune(1, "00.001.00"); },
     RADIO_DONE},
    {"cat_switch_toggle", {}, [] { return radio_driver().cat_switch(2); }, RADIO_DONE},
    {"cat_switch_bad", {}, [] { return radio_driver().cat_switch(5); }, RADIO_FAILED},
    {"read_status", {}, [] { return radio_driver().read_status(); }, RADIO_DONE},
};

// Ft747SimRadio is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class Ft747DriverResults : public Ft747SimRadio, public testing::WithParamInterface<ResultCase> {};

TEST_P(Ft747DriverResults, InInterfaceTerms) {
    const ResultCase& c = GetParam();
    // Synced first because operations such as step_tune start from the frequency held in the
    // image.
    start_synced(c.options);
    EXPECT_EQ(c.operation(), c.result);
    // Holds for the refused rows too: a bad argument returns RADIO_FAILED without counting as a
    // link failure.
    EXPECT_EQ(failure_reports, 0);
}

// The name field becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Ft747DriverResults, testing::ValuesIn(RESULT_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

// The hooks around a write: one series, opened before and closed after without traffic.
TEST_F(Driver, HooksAroundWrites) {
    start({});
    radio_driver().hook_before_write();
    EXPECT_EQ(radio_driver().set_freq_text("21.150.00"), RADIO_DONE);
    // The series is still open, so this second call sends nothing; the expected lines hold one
    // series start and one status request.
    radio_driver().hook_before_write();
    // Steps from the frequency just set, with no new read: 21.150.00 plus 00.001.00 is 21.151.00,
    // sent as 02 11 51 00. Direction 0 is therefore up.
    EXPECT_EQ(radio_driver().step_tune(0, "00.001.00"), RADIO_DONE);
    radio_driver().hook_after_write();
    EXPECT_EQ(cat_series_open, 0);
    EXPECT_EQ(sent_since_mark(),
              (Lines{SERIES_START_LINE, STATUS_REQUEST_LINE, "0A 02 11 50 00", "0A 02 11 51 00"}));
}

}  // namespace
