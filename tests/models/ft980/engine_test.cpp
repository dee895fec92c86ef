// The CAT engine with the FT-980's hooks against faulty radios: tries, timeouts, stale bytes,
// empty answers, the offline link and a device that goes away or is held by another program.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "models/ft980/ft980_commands.h"
#include "models/ft980/ft980_driver.h"
#include "tests/models/ft980/sim_radio.h"

namespace {

using Engine = SimRadio;

const std::string READ_STATUS = "01 00 00 00 00";

void fill_image(uint8_t value) {
    std::memset(radio_image.bytes, value, RADIO_IMAGE_SIZE);
}

RadioImage image_copy() {
    return radio_image;
}

bool image_equal(const RadioImage& a, const RadioImage& b) {
    return std::memcmp(a.bytes, b.bytes, RADIO_IMAGE_SIZE) == 0;
}

// A radio that never answers: three tries of about a second each, then the failure report.
TEST_F(Engine, SilentRadioTimesOutAfterThreeTries) {
    start({"--silent"});
    fill_image(0x5A);
    const RadioImage before = image_copy();
    EXPECT_EQ(ft980_driver().read_status(), -1);
    EXPECT_EQ(since_mark(), Lines(3, READ_STATUS));
    EXPECT_EQ(failure_reports, 1);
    EXPECT_TRUE(image_equal(radio_image, before));
}

TEST_F(Engine, WrongEchoIsRetriedAndLeavesImage) {
    start({"--cat", "on", "--wrong-echo"});
    fill_image(0x5A);
    const RadioImage before = image_copy();
    EXPECT_EQ(radio_set_mode(3), -1);
    EXPECT_EQ(since_mark(), Lines(3, "0A 13 00 00 00"));  // no status request after a bad echo
    EXPECT_EQ(failure_reports, 1);
    EXPECT_TRUE(image_equal(radio_image, before));
}

// Answers of 22 bytes come through whole, the full status is cut after 22 bytes.
TEST_F(Engine, CutReplyLeavesImage) {
    start({"--cat", "on", "--cut-reply", "22"});
    ASSERT_EQ(ft980_driver().select(SLOT_VFO), 0);
    mark();
    const RadioImage before = image_copy();
    EXPECT_EQ(ft980_driver().read_status(), -1);
    EXPECT_EQ(since_mark(), with_status_requests(Lines(3, READ_STATUS)));
    EXPECT_EQ(failure_reports, 1);
    EXPECT_TRUE(image_equal(radio_image, before));
}

TEST_F(Engine, StaleBytesAreFlushed) {
    start({"--cat", "on", "--stale", "37"});
    // The junk sent at start is waiting once its first byte is there; the engine drops the rest.
    ASSERT_EQ(serial_receive_byte(), 0xFF);
    EXPECT_EQ(ft980_driver().read_status(), 0);
    EXPECT_EQ(radio_set_mode(2), 0);
    EXPECT_EQ(ft980_driver().read_status(), 0);
    EXPECT_EQ(since_mark(), with_status_requests({READ_STATUS, "0A 12 00 00 00", READ_STATUS}));
    EXPECT_EQ(failure_reports, 0);
    EXPECT_EQ(simtest::Bytes(radio_image.bytes, radio_image.bytes + RADIO_IMAGE_SIZE), sim_image());
}

// A command the radio answers with nothing: the exchange ends after the status request and
// the display touch-up still runs; the next command finds the line clean.
TEST_F(Engine, EmptyAnswerStillTouchesUpDisplay) {
    start_synced({"--cat", "on", "--band", "gen"});
    const uint8_t shown[] = {0x00, 0x70, 0x00, 0x00};
    std::memcpy(radio_image.bytes + 1, shown, 4);
    EXPECT_EQ(cat_command(0x0A, 25), 0);
    EXPECT_EQ(reply_len, 0);
    EXPECT_EQ(std::memcmp(radio_image.bytes + 44, shown, 4), 0);
    EXPECT_EQ(ft980_driver().read_status(), 0);
    EXPECT_EQ(since_mark(), with_status_requests({"0A 19 00 00 00", READ_STATUS}));
}

struct OfflineCase {
    const char* name;
    int (*operation)();
};

const OfflineCase OFFLINE_CASES[] = {
    {"read_status", [] { return ft980_driver().read_status(); }},
    {"cat_switch_on", [] { return ft980_driver().cat_switch(1); }},
    {"select_memory", [] { return ft980_driver().select_memory(SLOT_MEMORY_0 + 4); }},
    {"set_freq_text", [] { return ft980_driver().set_freq_text("21.200.00"); }},
    {"set_mode_current", [] { return ft980_driver().set_mode_current(5); }},
    {"step_tune", [] { return ft980_driver().step_tune(0, "00.010.00"); }},
    {"clarifier", [] { return ft980_driver().set_clarifier(2); }},
};

TEST_F(Engine, OfflineEverythingSucceedsWithoutTraffic) {
    start_synced({"--cat", "on", "--mode", "mem"});
    cat_link_active = 0;
    const RadioImage before = image_copy();
    for (const OfflineCase& c : OFFLINE_CASES) EXPECT_EQ(c.operation(), 0) << c.name;
    EXPECT_EQ(since_mark(), Lines{});
    EXPECT_EQ(failure_reports, 0);
    EXPECT_TRUE(image_equal(radio_image, before));
}

TEST_F(Engine, VanishedDeviceFailsFast) {
    start_synced({"--cat", "on", "--vanish-after", "2"});
    const RadioImage before = image_copy();
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(radio_set_mode(1), -1);
    const auto spent = std::chrono::steady_clock::now() - t0;
    EXPECT_EQ(failure_reports, 1);
    EXPECT_TRUE(image_equal(radio_image, before));
    // Three tries that each waited for a byte would take three seconds.
    EXPECT_LT(spent, std::chrono::seconds(2));
}

// The radio's device goes away and comes back (the simulator restarted behind the same name)
// with bytes already waiting in it: they are flushed, and the next command is one clean
// exchange.
TEST_F(Engine, ReopenedDeviceIsFlushedFirst) {
    start({"--cat", "on"});
    simtest::SimTempDir dir;
    const std::string name = port_through_link();
    ASSERT_EQ(ft980_driver().read_status(), 0);

    sim_->stop();
    simtest::SimProcess again({"--cat", "on", "--stale", "5", "--channel", "7", "--log",
                               dir.path("log"), "--state", dir.path("state")});
    ASSERT_TRUE(again.started());
    relink(name, again.device());

    EXPECT_EQ(ft980_driver().read_status(), 0);
    EXPECT_EQ(failure_reports, 0);
    EXPECT_EQ(simtest::sim_file_lines(dir.path("log")), with_status_requests({READ_STATUS}));
    const simtest::Bytes image = simtest::sim_state_read(dir.path("state"));
    ASSERT_EQ(image.size(), static_cast<size_t>(RADIO_IMAGE_SIZE));
    EXPECT_EQ(std::memcmp(radio_image.bytes, image.data(), RADIO_IMAGE_SIZE), 0);
    EXPECT_EQ(ft980_driver().current_memory(), SLOT_MEMORY_0 + 7);
}

// A toggle whose answer was lost may still have been carried out: the whole status tells, and
// the toggle is not sent again (that would undo it).
TEST_F(Engine, LostToggleAnswerIsCheckedNotResent) {
    struct Case {
        const char* name;
        bool synced;  // the status read first (blocks 1 and 2), else the blank image of start-up
        std::vector<std::string> options;
        int (*toggle)();
        bool (Ft980Driver::*state)();
        std::string block;
    };
    const Case cases[] = {
        {"cat_switch",
         false,
         {"--cat", "off", "--drop-answer", "1"},
         [] { return ft980_driver().cat_switch(1); },
         &Ft980Driver::cat_on,
         "00 00 00 00 00"},
        {"clarifier",
         true,
         {"--cat", "on", "--drop-answer", "3"},
         [] { return ft980_driver().set_clarifier(1); },
         &Ft980Driver::clarifier_on,
         "0A 27 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.synced)
            start_synced(c.options);
        else
            start(c.options);
        EXPECT_EQ(c.toggle(), 0);
        EXPECT_EQ(since_mark(), (Lines{c.block, READ_STATUS, STATUS_REQUEST_LINE}));
        EXPECT_TRUE((ft980_driver().*c.state)());
        EXPECT_EQ(failure_reports, 0);
        TearDown();
    }
}

// A port another program holds counts as absent, and the program then works offline.
TEST_F(Engine, HeldPortIsAbsent) {
    start({"--cat", "on"});
    serial_restore_uart(PORT);
    const int holder = open(device().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(serial_open(PORT), -1);
    cat_link_active = 0;
    EXPECT_EQ(ft980_driver().cat_switch(1), 0);
    EXPECT_EQ(since_mark(), Lines{});
    close(holder);
}

}  // namespace
