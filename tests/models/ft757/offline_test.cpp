// The FT-757GX with a port that cannot be used at start-up: the failure is reported at once,
// every later command fails and is reported without changing the record, a client is told the
// radio is off, and "Image -> Radio Update" takes the port again once its device is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "models/ft757/ft757_model.h"
#include "radio/model.h"
#include "shell/rig_commands.h"
#include "tests/models/ft757/sim_radio.h"

namespace {

bool record_equal(const Ft757Record& a, const Ft757Record& b) {
    return a.split == b.split && a.clarifier == b.clarifier && a.coverage == b.coverage &&
           a.vfo == b.vfo && a.mode == b.mode && a.memory == b.memory &&
           std::memcmp(a.freqs, b.freqs, sizeof a.freqs) == 0 &&
           std::equal(std::begin(a.sent), std::end(a.sent), std::begin(b.sent));
}

void image_to_radio_menu_item() {
    const UpdateItem& item = FT757_MODEL.shell.update_items[0];
    ASSERT_STREQ(item.label, "Image -> Radio Update");
    item.command();
}

struct StartCase {
    const char* name;
    bool port_there;
    int result;
    int reports;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

const StartCase START_CASES[] = {
    {"port_there", true, RADIO_DONE, 0},
    {"port_missing", false, RADIO_FAILED, 1},
};

class Ft757Start : public Ft757SimRadio, public testing::WithParamInterface<StartCase> {};

// Start-up sends nothing either way; only a port that cannot be used is reported.
TEST_P(Ft757Start, ReportsOnlyAPortThatCannotBeUsed) {
    const StartCase& c = GetParam();
    if (c.port_there)
        start({});
    else
        start_offline({});
    EXPECT_EQ(radio_driver().start(), c.result);
    EXPECT_EQ(failure_reports, c.reports);
    EXPECT_TRUE(received(0).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Ft757Start, testing::ValuesIn(START_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

struct EditCase {
    const char* name;
    int (*operation)();
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

const EditCase EDIT_CASES[] = {
    {"set_freq", [] { return ft757_driver().set_freq_text("14.310.00"); }},
    {"step_tune", [] { return ft757_driver().step_tune(0, "01.000.00"); }},
    {"select_vfo_b", [] { return ft757_driver().select(FT757_SLOT_VFO_B); }},
    {"split_on", [] { return ft757_driver().set_split(1); }},
    {"memory_up", [] { return ft757_driver().memory_up(); }},
};

class Ft757Offline : public Ft757SimRadio, public testing::WithParamInterface<EditCase> {};

// Offline each command fails, is reported once and leaves the record as it was.
TEST_P(Ft757Offline, EditFailsAndIsReported) {
    start_offline({});
    frame_model().defaults_load();
    const Ft757Record before = ft757_record;
    GetParam().operation();
    EXPECT_EQ(failure_reports, 1);
    EXPECT_TRUE(record_equal(ft757_record, before));
    EXPECT_TRUE(received(0).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Ft757Offline, testing::ValuesIn(EDIT_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

// A client is told the radio is off; once the device is there, the Update menu's
// "Image -> Radio Update" takes the port and writes every row.
TEST_F(Ft757SimRadio, ImageToRadioTakesThePortAgain) {
    start_offline({});
    frame_model().defaults_load();
    EXPECT_EQ(rig_command("f").text, "RPRT -6\n");
    EXPECT_EQ(rig_command("F 7074000").text, "RPRT -6\n");
    EXPECT_EQ(rig_command("\\get_powerstat").text, "0\n");
    device_appears();
    image_to_radio_menu_item();
    EXPECT_EQ(cat_link_active, 1);
    const Lines sent = received(1);
    Lines freqs;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(freqs),
                 [](const std::string& b) { return b.compare(0, 2, "0A") == 0; });
    EXPECT_EQ(freqs, (Lines{"0A 01 10 00 00", "0A 01 20 00 00", "0A 01 30 00 00", "0A 01 40 00 00",
                            "0A 01 50 00 00", "0A 01 60 00 00", "0A 01 70 00 00", "0A 01 80 00 00",
                            "0A 00 30 15 56", "0A 00 72 14 56"}));
    EXPECT_EQ(failure_reports, 0);
    EXPECT_EQ(rig_command("F 7074000").text, "RPRT 0\n");
    const Lines after = received(sent.size() + 1);
    ASSERT_EQ(after.size(), sent.size() + 1);
    EXPECT_EQ(after.back(), "0A 00 70 74 00");
}

}  // namespace
