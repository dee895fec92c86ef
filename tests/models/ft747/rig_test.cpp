// The rig-control protocol on the FT-747GX against radiosim ft747: what it cannot tune is refused
// before any traffic, a read of the radio is one series start with its status, and a mode asked
// with a passband takes the nearer of the wide and the narrow one.
#include <gtest/gtest.h>

#include "shell/rig_commands.h"
#include "tests/models/ft747/sim_radio.h"

namespace {

class Ft747Rig : public Ft747SimRadio {
protected:
    void SetUp() override {
        start_loaded({"--vfo-a-freq", "14.200.00", "--vfo-a-mode", "USB"});
        rig_refresh_reset();
    }
};

TEST_F(Ft747Rig, WhatTheRadioCannotTuneIsRefusedWithoutTraffic) {
    EXPECT_EQ(rig_command("F 50000000").text, "RPRT -1\n");
    EXPECT_EQ(rig_command("M RTTY 2400").text, "RPRT -11\n");
    EXPECT_EQ(since_mark(), Lines{});
    EXPECT_EQ(rig_command("F 14250000").text, "RPRT 0\n");
    EXPECT_EQ(sent_since_mark(), joined(SERIES_START, {"0A 01 42 50 00"}));
}

TEST_F(Ft747Rig, ReadOfTheRadioIsTheSeriesStartAlone) {
    rig_refresh();
    EXPECT_EQ(since_mark(), SERIES_START);
}

TEST_F(Ft747Rig, NearestPassbandPerMode) {
    const struct {
        const char* set;
        const char* mode;  // as read back: name and passband
    } cases[] = {
        {"M CW 500", "CW\n500\n"},  {"M CW 2400", "CW\n2400\n"}, {"M AM 3000", "AM\n3000\n"},
        {"M AM 0", "AM\n6000\n"},   {"M FM 9000", "FM\n9000\n"}, {"M FM -1", "FM\n15000\n"},
        {"M LSB 0", "LSB\n2400\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(rig_command(c.set).text, "RPRT 0\n");
        EXPECT_EQ(rig_command("m").text, c.mode);
    }
}

}  // namespace
