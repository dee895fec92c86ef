// The rig-control protocol on the FT-980 against radiosim ft980: the state clients parse, the
// nearest mode per passband, sets checked before any traffic and the exact blocks they send.
#include <gtest/gtest.h>

#include "radio/model.h"
#include "radio/status_frame.h"
#include "shell/rig_commands.h"
#include "tests/models/ft980/sim_radio.h"

namespace {

class Ft980Rig : public SimRadio {
protected:
    void SetUp() override {
        start_synced({"--cat", "on", "--mode", "vfo", "--band", "ham", "--ham-freq", "14.200.00",
                      "--vfo-mode", "USB"});
        frame_model().defaults_load();
        refresh_from_image();
        rig_refresh_reset();
    }
};

// It transmits on the amateur bands only; each passband is listed with its modes, the normal
// one first.
TEST_F(Ft980Rig, DumpStateNamesTheRangesModesAndSteps) {
    EXPECT_EQ(rig_command("\\dump_state").text,
              "1\n2\n0\n"
              "100000.000000 30000000.000000 0x3f -1 -1 0x3 0x0\n0 0 0 0 0 0 0\n"
              "1500000.000000 2000000.000000 0x3f 5000 100000 0x3 0x0\n"
              "3500000.000000 4000000.000000 0x3f 5000 100000 0x3 0x0\n"
              "7000000.000000 7500000.000000 0x3f 5000 100000 0x3 0x0\n"
              "10000000.000000 10500000.000000 0x3f 5000 100000 0x3 0x0\n"
              "14000000.000000 14500000.000000 0x3f 5000 100000 0x3 0x0\n"
              "18000000.000000 18500000.000000 0x3f 5000 100000 0x3 0x0\n"
              "21000000.000000 21500000.000000 0x3f 5000 100000 0x3 0x0\n"
              "24500000.000000 25000000.000000 0x3f 5000 100000 0x3 0x0\n"
              "28000000.000000 28500000.000000 0x3f 5000 100000 0x3 0x0\n"
              "28500000.000000 29000000.000000 0x3f 5000 100000 0x3 0x0\n"
              "29000000.000000 29500000.000000 0x3f 5000 100000 0x3 0x0\n"
              "29500000.000000 30000000.000000 0x3f 5000 100000 0x3 0x0\n0 0 0 0 0 0 0\n"
              "0x3f 10\n0 0\n"
              "0x1e 2400\n0x2 500\n0x1 6000\n0x1 3000\n0x20 15000\n0 0\n"
              "0\n0\n0\n0\n\n\n0x0\n0x0\n0x0\n0x0\n0x0\n0x0\n"
              "vfo_ops=0x0\nptt_type=0x0\ntargetable_vfo=0x0\nhas_set_vfo=0\nhas_get_vfo=1\n"
              "has_set_freq=1\nhas_get_freq=1\ntimeout=0\ndone\n");
    EXPECT_EQ(since_mark(), Lines{});
}

TEST_F(Ft980Rig, SetsSendTheirBlocksAndAnswerWhatTheRadioTook) {
    EXPECT_EQ(rig_command("F 31000000").text, "RPRT -1\n");
    EXPECT_EQ(rig_command("M PKTUSB 2400").text, "RPRT -11\n");
    EXPECT_EQ(since_mark(), Lines{});
    EXPECT_EQ(rig_command("F 14250000").text, "RPRT 0\n");
    EXPECT_EQ(since_mark(), with_status_requests({"08 01 42 50 00"}));
    mark();
    EXPECT_EQ(rig_command("M CW 500").text, "RPRT 0\n");
    EXPECT_EQ(since_mark(), with_status_requests({"08 01 42 50 00", "0A 13 00 00 00"}));
    EXPECT_EQ(rig_command("+m").text, "get_mode:\nMode: CW\nPassband: 500\nRPRT 0\n");
    const struct {
        const char* set;
        const char* mode;
    } cases[] = {{"M CW 2400", "CW\n2400\n"}, {"M AM 3000", "AM\n3000\n"},
                 {"M AM 5000", "AM\n6000\n"}, {"M RTTY 0", "RTTY\n2400\n"},
                 {"M FM 0", "FM\n15000\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(rig_command(c.set).text, "RPRT 0\n");
        EXPECT_EQ(rig_command("m").text, c.mode);
    }
}

// A radio switched off and on has its CAT off: it echoes the set and ignores it, and the client
// hears so.
TEST_F(Ft980Rig, SetTheRadioIgnoredIsRefused) {
    start_synced({"--cat", "off", "--ham-freq", "14.200.00"});
    EXPECT_EQ(rig_command("F 14250000").text, "RPRT -9\n");
    EXPECT_EQ(since_mark(), with_status_requests({"08 01 42 50 00"}));
    EXPECT_EQ(rig_command("f").text, "14200000\n");
}

// A read of the radio is its status request alone.
TEST_F(Ft980Rig, ReadOfTheRadioIsOneStatusRead) {
    mark();
    rig_refresh();
    EXPECT_EQ(since_mark(), with_status_requests({"01 00 00 00 00"}));
}

}  // namespace
