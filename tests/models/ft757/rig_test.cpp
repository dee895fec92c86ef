// The rig-control protocol on the FT-757GX, which answers nothing: reads come from the record,
// a mode is nothing it can set, a set goes out as one block and the record follows it.
#include <gtest/gtest.h>

#include "radio/model.h"
#include "radio/status_frame.h"
#include "shell/rig_commands.h"
#include "tests/models/ft757/sim_radio.h"

namespace {

TEST_F(Ft757SimRadio, RigCommandsUseTheRecord) {
    start({});
    frame_model().defaults_load();
    ASSERT_EQ(ft757_driver().set_freq_text("14.200.00"), 0);
    received(1);
    refresh_from_image();
    EXPECT_EQ(rig_command("f").text, "14200000\n");
    EXPECT_EQ(rig_command("m").text, "RPRT -11\n");
    EXPECT_EQ(rig_command("M USB 2400").text, "RPRT -11\n");
    EXPECT_EQ(rig_command("F 400000").text, "RPRT -1\n");  // below the radio's 0.5 MHz
    EXPECT_EQ(rig_command("F 7074000").text, "RPRT 0\n");
    EXPECT_EQ(received(2), (Lines{"0A 01 42 00 00", "0A 00 70 74 00"}));
    EXPECT_EQ(rig_command("f").text, "7074000\n");
    EXPECT_EQ(failure_reports, 0);
}

}  // namespace
