// The rig-control protocol on the FT-757GX/II against radiosim ft757ii: a read of the radio is
// its series start, sets are checked before any traffic, and its six modes by passband.
#include <gtest/gtest.h>

#include "shell/rig_commands.h"
#include "tests/models/ft757ii/sim_radio.h"

namespace {

class Ft757iiRig : public Ft757iiSimRadio {
protected:
    void SetUp() override {
        start_loaded({"--vfo-a-freq", "14.200.00", "--vfo-a-mode", "USB"});
        rig_refresh_reset();
    }
};

TEST_F(Ft757iiRig, ReadsSetsAndModes) {
    rig_refresh();
    EXPECT_EQ(since_mark(), SERIES_START);
    mark();
    EXPECT_EQ(rig_command("F 30000000").text, "RPRT -1\n");
    EXPECT_EQ(rig_command("M FM 9000").text, "RPRT 0\n");  // its one FM
    EXPECT_EQ(rig_command("m").text, "FM\n15000\n");
    EXPECT_EQ(rig_command("M CW 500").text, "RPRT 0\n");
    EXPECT_EQ(rig_command("m").text, "CW\n500\n");
    EXPECT_EQ(rig_command("M AM 3000").text, "RPRT 0\n");
    EXPECT_EQ(rig_command("m").text, "AM\n6000\n");
    EXPECT_EQ(rig_command("M RTTY 0").text, "RPRT -11\n");
}

}  // namespace
