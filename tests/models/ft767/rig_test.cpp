// The rig-control protocol on the FT-767GX against radiosim ft767: what it cannot tune is refused
// before any traffic, a set inside the operator's work keeps the CAT bracket, a read of the radio
// switches the CAT on only around it.
#include <gtest/gtest.h>

#include "cat/radio_job.h"
#include "radio/frame_state.h"
#include "radio/model.h"
#include "radio/status_frame.h"
#include "shell/rig_commands.h"
#include "tests/models/ft767/sim_radio.h"

namespace {

const std::string CAT_ON = "00 00 00 00 00", CAT_OFF = "00 01 00 00 00";

class Ft767Rig : public Ft767SimRadio {
protected:
    // The radio with only the 2 m module, its CAT off as the program leaves it between commands.
    void SetUp() override {
        start({"--modules", "2m", "--cat", "off", "--vfo-a-freq", "014.200.00"});
        ft767_installed_modules = 2;
        ASSERT_EQ(ft767_driver().read_status(), RADIO_DONE);
        frame_model().defaults_load();
        refresh_from_image();
        rig_refresh_reset();
        mark();
    }
};

TEST_F(Ft767Rig, WhatTheRadioCannotTuneIsRefusedWithoutTraffic) {
    for (const char* line : {"F 50100000", "F 435000000", "F 31000000", "F 50"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(rig_command(line).text, "RPRT -1\n");
    }
    EXPECT_EQ(since_mark(), Lines{});
    EXPECT_EQ(rig_command("F 145500000").text, "RPRT 0\n");
    EXPECT_EQ(since_mark(), with_status_requests({CAT_ON, "08 14 55 00 00", CAT_OFF}));
    EXPECT_EQ(rig_command("f").text, "145500000\n");
}

// The ranges clients see are HF and the fitted module's band, for receiving and transmitting.
TEST_F(Ft767Rig, DumpStateListsOnlyTheFittedModules) {
    const std::string spans = "100000.000000 30000000.000000 0x3f {} 0x3 0x0\n"
                              "144000000.000000 148000000.000000 0x3f {} 0x3 0x0\n"
                              "0 0 0 0 0 0 0\n";
    const auto with_power = [&](const std::string& power) {
        std::string text = spans;
        for (size_t at; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, power);
        return text;
    };
    const std::string state = rig_command("\\dump_state").text;
    EXPECT_EQ(state.rfind("1\n2\n0\n" + with_power("-1 -1") + with_power("5000 100000"), 0), 0u)
        << state;
    ft767_installed_modules = 7;
    EXPECT_NE(rig_command("\\dump_state").text.find("430000000.000000 450000000.000000"),
              std::string::npos);
    EXPECT_EQ(since_mark(), Lines{});
}

// The operator's Step-Tune holds the CAT on; a set inside it neither switches it off nor on.
TEST_F(Ft767Rig, NestedSetKeepsTheOperatorsBracket) {
    {
        RadioJob step_tune;
        mark();
        EXPECT_EQ(rig_command("F 7074000").text, "RPRT 0\n");
        EXPECT_EQ(since_mark(), with_status_requests({"08 00 70 74 00"}));
        mark();
    }
    EXPECT_EQ(since_mark(), with_status_requests({CAT_OFF}));
}

TEST_F(Ft767Rig, RefreshSwitchesTheCatOnOnlyAroundIt) {
    rig_refresh();
    EXPECT_EQ(since_mark(), with_status_requests({CAT_ON, "01 00 00 00 00", CAT_OFF}));
}

}  // namespace
