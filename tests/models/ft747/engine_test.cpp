// The CAT engine with the FT-747GX's protocol against radiosim: no echo, the answer only to
// the status request, three tries, the pause before each block, stale bytes, cut replies and
// the offline link.
#include <chrono>
#include <cstring>

#include "models/ft747/ft747_commands.h"
#include "models/ft747/ft747_driver.h"
#include "platform/console.h"
#include "tests/models/ft747/sim_radio.h"

namespace {

using Engine = Ft747SimRadio;
using Clock = std::chrono::steady_clock;

void fill_image(uint8_t value) {
    std::memset(ft747_image.bytes, value, FT747_STATUS_LENGTH);
}

TEST_F(Engine, StatusReplyIsTheDecodedImage) {
    start({"--mode", "mem", "--channel", "13", "--vfo", "b"});
    fill_image(0x5A);
    EXPECT_EQ(series_read_status(), 0);
    EXPECT_EQ(reply_len, FT747_STATUS_LENGTH);
    EXPECT_EQ(since_mark(), Lines{STATUS_REQUEST_LINE});
    EXPECT_TRUE(ft747_image_equal(ft747_image, ft747_decoded(sim_image())));
    EXPECT_EQ(failure_reports, 0);
}

// No echo is awaited, so a command goes through once even to a radio that says nothing.
TEST_F(Engine, CommandToSilentRadioIsSentOnce) {
    start({"--silent"});
    fill_image(0x5A);
    const Ft747Image before = ft747_image;
    const uint8_t bcd[] = {0x01, 0x43, 0x10, 0x00};
    EXPECT_EQ(ft747_set_freq_bcd(bcd), 0);
    EXPECT_EQ(reply_len, 0);
    EXPECT_EQ(simtest::sim_wait_lines(sim_log_path(), 1, 2000), Lines{"0A 01 43 10 00"});
    EXPECT_EQ(failure_reports, 0);
    EXPECT_TRUE(ft747_image_equal(ft747_image, before));
}

// A radio that never answers, and a reply one byte short (the copy over the image happens only
// once all 344 bytes are in): three tries, the report, the image as it was.
TEST_F(Engine, StatusWithoutWholeReplyFailsAfterThreeTries) {
    const Options faults[] = {{"--silent"}, {"--cut-reply", "343"}};
    for (const Options& fault : faults) {
        SCOPED_TRACE(fault[0]);
        start(fault);
        fill_image(0x5A);
        const Ft747Image before = ft747_image;
        EXPECT_EQ(series_read_status(), -1);
        EXPECT_EQ(since_mark(), Lines(3, STATUS_REQUEST_LINE));
        EXPECT_EQ(failure_reports, 1);
        EXPECT_TRUE(ft747_image_equal(ft747_image, before));
        TearDown();
    }
}

// A lost answer is asked for again, and the second reply counts.
TEST_F(Engine, DroppedReplyIsRetried) {
    start({"--drop-answer", "1"});
    EXPECT_EQ(series_read_status(), 0);
    EXPECT_EQ(since_mark(), Lines(2, STATUS_REQUEST_LINE));
    EXPECT_EQ(failure_reports, 0);
    EXPECT_TRUE(ft747_image_equal(ft747_image, ft747_decoded(sim_image())));
}

TEST_F(Engine, StaleBytesAreFlushed) {
    start({"--stale", "37"});
    ASSERT_EQ(serial_receive_byte(), 0xFF);
    EXPECT_EQ(series_read_status(), 0);
    EXPECT_EQ(ft747_driver().select(FT747_SLOT_VFO_B), 0);
    EXPECT_EQ(series_read_status(), 0);
    EXPECT_EQ(since_mark(), (Lines{STATUS_REQUEST_LINE, "05 01 00 00 00", STATUS_REQUEST_LINE}));
    EXPECT_EQ(failure_reports, 0);
    EXPECT_TRUE(ft747_image_equal(ft747_image, ft747_decoded(sim_image())));
    EXPECT_EQ(ft747_driver().current_vfo(), 1);
}

// 85 ms before each block, on the console's clock.
TEST_F(Engine, PauseBeforeEachBlock) {
    start({});
    const int64_t t0 = console().now_ms();
    EXPECT_EQ(ft747_driver().select(FT747_SLOT_VFO_B), 0);
    EXPECT_EQ(ft747_driver().select(FT747_SLOT_VFO_A), 0);
    EXPECT_EQ(ft747_driver().set_split(1), RADIO_DONE);
    EXPECT_EQ(console().now_ms() - t0, 3 * 85);
    EXPECT_EQ(sent_since_mark(), (Lines{"05 01 00 00 00", "05 00 00 00 00", "01 01 00 00 00"}));
}

struct OfflineCase {
    const char* name;
    int (*operation)();
    int reports;
};

void PrintTo(const OfflineCase& c, std::ostream* os) {
    *os << c.name;
}

// Offline every command fails at once with the report; the steps of a memory store each go on.
const OfflineCase OFFLINE_CASES[] = {
    {"read_status", [] { return series_read_status(); }, 1},
    {"cat_switch_on", [] { return series_cat_switch(1); }, 1},
    {"hook_before_write", [] { return series_hook_before_write(); }, 1},
    {"select_vfo_b", [] { return ft747_driver().select(FT747_SLOT_VFO_B); }, 1},
    {"select_memory", [] { return ft747_driver().select_memory(FT747_SLOT_MEMORY_0 + 4); }, 1},
    {"split", [] { return ft747_driver().set_split(2); }, 1},
    {"clarifier", [] { return ft747_driver().set_clarifier(1); }, 1},
    {"set_freq_text", [] { return ft747_driver().set_freq_text("21.200.00"); }, 1},
    {"set_mode_current", [] { return ft747_driver().set_mode_current(5); }, 1},
    {"step_tune", [] { return ft747_driver().step_tune(0, "00.010.00"); }, 1},
    {"store_memory",
     [] {
         const uint8_t bcd[] = {0x01, 0x40, 0x00, 0x00};
         return ft747_driver().store_memory(bcd, 1);
     },
     7},
};

class Ft747Offline : public Ft747SimRadio, public testing::WithParamInterface<OfflineCase> {};

TEST_P(Ft747Offline, FailsAtOnceWithoutTraffic) {
    const OfflineCase& c = GetParam();
    start_synced({});
    cat_link_active = 0;
    const Ft747Image before = ft747_image;
    const auto t0 = Clock::now();
    const int64_t console_t0 = console().now_ms();
    EXPECT_EQ(c.operation(), -1);
    EXPECT_EQ(console().now_ms(), console_t0);                     // no pause before a block
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(500));  // no wait for an answer
    EXPECT_EQ(failure_reports, c.reports);
    EXPECT_EQ(cat_series_open, 0);
    EXPECT_TRUE(ft747_image_equal(ft747_image, before));
    cat_link_active = 1;
    EXPECT_EQ(sent_since_mark(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Table, Ft747Offline, testing::ValuesIn(OFFLINE_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
