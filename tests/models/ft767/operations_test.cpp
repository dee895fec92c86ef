// FT-767GX operations: the blocks on the wire as radiosim logs them (each followed by the status
// request that collects its answer), the tones, the MEM-mode bracket and the module probe.
#include <gtest/gtest.h>

#include <string>

#include "models/ft767/ft767_driver.h"
#include "models/ft767/ft767_model.h"
#include "radio/frame_state.h"
#include "radio/push.h"
#include "radio/status_frame.h"
#include "tests/models/ft767/sim_radio.h"

namespace {

constexpr int TONE_C91_5 = 41, TONE_250_3 = 32, TONE_067_0 = 0;
constexpr int MODE_FM = 4;

struct OperationCase {
    const char* name;
    Options options;
    int (*operation)();
    Lines sent;  // commands; each is followed by a status request
};

void PrintTo(const OperationCase& c, std::ostream* os) {
    *os << c.name;
}

const Options TWO_METRES = {"--modules", "2m"};

const OperationCase OPERATION_CASES[] = {
    // The 10 Hz digit of a three-digit-MHz text has no place in the text conversion.
    {"freq_text_drops_10_hz",
     TWO_METRES,
     [] { return ft767_driver().set_freq_text("145.123.45"); },
     {"08 14 51 23 40"}},
    {"row_keeps_every_digit",
     TWO_METRES,
     [] { return ft767_driver().set_freq_mode_tone("145.123.45", MODE_FM, TONE_067_0); },
     {"08 14 51 23 45", "0A 14 00 00 00", "0C 06 70 00 00"}},
    {"c_tone_flag",
     {},
     [] { return ft767_driver().set_freq_mode_tone("014.200.00", 1, TONE_C91_5); },
     {"08 01 42 00 00", "0A 11 00 00 00", "0C 91 50 01 00"}},
    {"plain_tone",
     {},
     [] { return ft767_driver().set_freq_mode_tone("014.200.00", 1, TONE_250_3); },
     {"08 01 42 00 00", "0A 11 00 00 00", "0C 25 03 00 00"}},
    // In MEM mode the change goes between two brackets, through the VFO in use.
    {"memory_row_in_mem_mode",
     {"--mode", "mem", "--channel", "3"},
     [] { return ft767_driver().set_freq_mode_tone("007.050.00", 0, TONE_067_0); },
     {"09 00 00 00 00", "0A 70 00 00 00", "08 00 70 50 00", "0A 10 00 00 00", "0C 06 70 00 00",
      "0A 70 00 00 00", "09 02 00 00 00"}},
    {"step_up_from_channel_9",
     {"--mode", "mem", "--channel", "9"},
     [] { return ft767_driver().step_tune(0, "01.000.00"); },
     {"09 02 00 00 00", "0A 00 00 00 00"}},
    {"step_down_from_channel_0",
     {"--mode", "mem", "--channel", "0"},
     [] { return ft767_driver().step_tune(1, "01.000.00"); },
     {"09 02 00 00 00", "0A 09 00 00 00"}},
    {"split_only_when_it_differs", {}, [] { return ft767_driver().set_split(0); }, {}},
    {"split_in_mem_mode_sends_nothing",
     {"--mode", "mem"},
     [] { return ft767_driver().set_split(1); },
     {}},
};

class Ft767Operations : public Ft767SimRadio, public testing::WithParamInterface<OperationCase> {};

TEST_P(Ft767Operations, SendsTheseBlocks) {
    const OperationCase& c = GetParam();
    start_synced(c.options);
    EXPECT_EQ(c.operation(), 0);
    EXPECT_EQ(since_mark(), with_status_requests(c.sent));
    EXPECT_EQ(failure_reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft767Operations, testing::ValuesIn(OPERATION_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

struct ModulesCase {
    const char* modules;
    int installed;
    const char* shown;
};

// The probe finds the modules the radio has (a 70 cm module that tunes only 445 MHz counts) and
// puts VFO-A back.
TEST_F(Ft767SimRadio, ProbeFindsTheModules) {
    const ModulesCase cases[] = {{"none", 0, "-- -- --"},
                                 {"2m", 2, "-- 2m --"},
                                 {"70cm-445", 1, "-- -- 70"},
                                 {"6m,2m,70cm", 7, "6m 2m 70"}};
    for (const ModulesCase& c : cases) {
        SCOPED_TRACE(c.modules);
        start_synced({"--modules", c.modules});
        Ft767Driver& radio = ft767_driver();
        ASSERT_EQ(radio.cat_switch(1), RADIO_DONE);  // as at start-up
        radio.probe_modules();
        EXPECT_EQ(ft767_installed_modules, c.installed);
        EXPECT_STREQ(radio.freq_text(FT767_SLOT_VFO_A).text, "014.200.00");
        TearDown();
    }
}

// With the CAT off and the frames as the radio is, an update sends nothing.
TEST_F(Ft767SimRadio, NothingToWriteSendsNothing) {
    start_synced({});
    frame_model().defaults_load();
    refresh_from_image();
    mark();
    radio_update_from_image();
    EXPECT_EQ(since_mark(), Lines{});
}

}  // namespace
