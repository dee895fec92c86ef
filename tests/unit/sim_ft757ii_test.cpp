// radiosim as the FT-757GX/II: no echo; opcodes 0x0E and 0x10 are answered with the 75-byte
// status, first byte first, every other block gets nothing. A record holds the frequency as
// 10 Hz BCD least significant byte first (14.200.00 is 00 00 42 01), then the mode index.

#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/sim_client.h"
#include "tests/unit/sim_session.h"

namespace {

using simtest::ANSWER_TIMEOUT_MS;
using simtest::Bytes;
using simtest::Field;
using simtest::fields_expect;
using simtest::sim_read;
using simtest::sim_stdout;
using simtest::sim_write;
using simtest::StatusLinkSession;

// The fixed part takes 25 bytes and the ten memory records 5 bytes each: 25 + 50 = 75.
constexpr std::size_t IMAGE_SIZE = 75;

// A block in wire order: P4, P3, P2, P1, then the opcode.
Bytes command(std::uint8_t opcode, std::uint8_t p1 = 0) {
    // Apart from set frequency, the commands tested here carry their one parameter in P1, so
    // command(0x05, 1) goes out as 00 00 00 01 05.
    return {0, 0, 0, p1, opcode};
}
// Set frequency: the 10 Hz BCD bytes, most significant in P1.
Bytes set_freq(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    // Arguments read like the dial and leave reversed: set_freq(0x01, 0x43, 0x10, 0x00) is
    // 14.310.00 and is sent as 00 10 43 01 0A. Its first four bytes then stand unchanged in the
    // record.
    return {b3, b2, b1, b0, 0x0A};
}
const Bytes STATUS_REQUEST = command(0x10);
// Has to stay below STATUS_REQUEST: objects at namespace scope in one source file are initialised
// in the order they are written, and this one is built from it.
const simtest::StatusLinkRadio RADIO = {"ft757ii", STATUS_REQUEST, IMAGE_SIZE};

// Byte offsets into the image. The tests below fix the flag bits: 0x02 split, 0x04 clarifier, 0x08
// VFO-B, 0x10 memory mode and 0x40 general coverage. VFO-A, VFO-B and the clarifier are 5-byte
// records like the memories.
constexpr std::size_t FLAGS = 0, CHANNEL = 4, VFO_A = 10, VFO_B = 15, CLARIFIER = 20;
// Valid for channels 0 to 9: memory(3) is 40, and memory(9) is 70, whose record ends on the last
// byte of the image.
constexpr std::size_t memory(std::size_t k) {
    return 25 + 5 * k;
}

// Records of the start state: frequency bytes as sent, then the mode.
const Bytes VFO_A_START = {0x00, 0x00, 0x42, 0x01, 0x01};  // 14.200.00 USB
const Bytes VFO_B_START = {0x00, 0x50, 0x70, 0x00, 0x00};  // 7.050.00 LSB
// The position in the list is the channel number, starting from 0.
const std::vector<Bytes> MEMORY_START = {
    {0x00, 0x50, 0x18, 0x00, 0x00},  // 1.850.00 LSB
    {0x00, 0x50, 0x37, 0x00, 0x00},  // 3.750.00 LSB
    {0x00, 0x40, 0x70, 0x00, 0x03},  // 7.040.00 CWN
    {0x00, 0x20, 0x01, 0x01, 0x02},  // 10.120.00 CWW
    {0x00, 0x50, 0x42, 0x01, 0x01},  // 14.250.00 USB
    {0x00, 0x00, 0x81, 0x01, 0x01},  // 18.100.00 USB
    {0x00, 0x00, 0x13, 0x02, 0x01},  // 21.300.00 USB
    {0x00, 0x00, 0x50, 0x00, 0x04},  // 5.000.00 AM
    {0x00, 0x00, 0x85, 0x02, 0x01},  // 28.500.00 USB
    {0x00, 0x00, 0x96, 0x02, 0x05},  // 29.600.00 FM
};

TEST(SimFt757ii, RejectsBadStartOptions) {
    // One bad option per case. The frequencies lie one 10 Hz step outside the range: 30.000.00 is
    // just above the 29.999.99 and 0.099.99 just below the 0.100.00 that a later test accepts.
    // Channels end at 9, and a memory needs both a frequency and a known mode.
    const std::vector<std::vector<std::string>> cases = {
        {"--mode", "split"},          {"--vfo", "c"},
        {"--channel", "10"},          {"--vfo-a-freq", "30.000.00"},
        {"--vfo-b-freq", "0.099.99"}, {"--vfo-a-mode", "AMW"},
        {"--vfo-b-mode", "FMN"},      {"--mem", "10=7.000.00/LSB"},
        {"--mem", "3=7.000.00/FSK"},  {"--mem", "3=7.000.00"},
        {"--split", "yes"},           {"--clarifier", "1"},
        {"--coverage", "all"},        {"--ham-freq", "14.200.00"},
    };
    simtest::expect_start_refused(RADIO.model, cases);
    simtest::expect_help_lists("ft757ii", "--coverage ham|gen");
}

TEST(SimFt757ii, StartImageWholeByteByByte) {
    // Whatever is not filled in below must be zero in the reply too: the flags, the channel and
    // the bytes between the named fields.
    Bytes expected(IMAGE_SIZE, 0);
    auto put = [&expected](std::size_t offset, const Bytes& record) {
        // std::copy checks no bounds, so offset plus record length must stay within 75; the record
        // of channel 9 ends exactly there.
        std::copy(record.begin(), record.end(), expected.begin() + offset);
    };
    put(VFO_A, VFO_A_START);
    put(VFO_B, VFO_B_START);
    // With the clarifier off, its record repeats the VFO in use, which is VFO-A at the start.
    put(CLARIFIER, VFO_A_START);
    for (std::size_t k = 0; k < MEMORY_START.size(); ++k) put(memory(k), MEMORY_START[k]);

    StatusLinkSession session(RADIO, {});
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(session.image(), expected);
    EXPECT_EQ(session.status(), expected);
    session.expect_quiet();
}

TEST(SimFt757ii, StartOptionsShowInTheImage) {
    struct Case {
        std::vector<std::string> options;
        std::vector<Field> fields;
    };
    // In the first case all five flags are set: 0x40 + 0x10 + 0x08 + 0x04 + 0x02 = 0x5E, and the
    // clarifier follows VFO-B because that one is selected. In the third, 3.579.54 is padded to 00
    // 35 79 54 and stored in reverse as 54 79 35 00. The second also looks at channel 2, to show
    // that setting channel 3 leaves its neighbour alone.
    const std::vector<Case> cases = {
        {{"--mode", "mem", "--channel", "9", "--vfo", "b", "--split", "on", "--clarifier", "on",
          "--coverage", "gen"},
         {{FLAGS, {0x5E}}, {CHANNEL, {0x09}}, {CLARIFIER, VFO_B_START}}},
        {{"--vfo-a-freq", "29.999.99", "--vfo-a-mode", "FM", "--mem", "3=0.100.00/CWN"},
         {{FLAGS, {0x00}},
          {VFO_A, {0x99, 0x99, 0x99, 0x02, 0x05}},
          {CLARIFIER, {0x99, 0x99, 0x99, 0x02, 0x05}},
          {memory(3), {0x00, 0x00, 0x01, 0x00, 0x03}},
          {memory(2), MEMORY_START[2]}}},
        {{"--vfo-b-freq", "3.579.54", "--vfo-b-mode", "AM", "--mode", "vfo", "--vfo", "a",
          "--coverage", "ham", "--clarifier=off"},
         {{FLAGS, {0x00}}, {VFO_A, VFO_A_START}, {VFO_B, {0x54, 0x79, 0x35, 0x00, 0x04}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        StatusLinkSession session(RADIO, c.options);
        ASSERT_TRUE(session.ready());
        Bytes reply = session.status();
        // Stops here on a short reply, because the fields are looked up by offset.
        ASSERT_EQ(reply.size(), IMAGE_SIZE);
        fields_expect(reply, c.fields);
        EXPECT_EQ(reply, session.image());
    }
}

// Only 0x0E and 0x10 are answered, each with the whole image; every block is logged as
// "OP P1 P2 P3 P4".
TEST(SimFt757ii, OnlySeriesStartAndStatusRequestAreAnswered) {
    StatusLinkSession session(RADIO, {});
    ASSERT_TRUE(session.ready());
    // Both blocks have parameters that differ from each other, so the log checks at the end can
    // tell a reversed order from the right one.
    std::vector<Bytes> blocks = {set_freq(0x01, 0x43, 0x10, 0x00), {4, 3, 2, 1, 0x42}};
    for (int opcode = 0x00; opcode <= 0x11; ++opcode) {
        blocks.push_back(command(static_cast<std::uint8_t>(opcode)));
    }
    blocks.push_back(command(0xFF));
    for (const Bytes& block : blocks) {
        SCOPED_TRACE(block.back());
        bool answered = block.back() == 0x0E || block.back() == 0x10;
        if (answered) {
            Bytes reply = session.send(block, IMAGE_SIZE);
            ASSERT_EQ(reply.size(), IMAGE_SIZE);
            // Compared with the present image, not the start image, since opcodes sent earlier in
            // the loop may have changed the state.
            EXPECT_EQ(reply, session.image());
        } else {
            // Nothing is read here. An unwanted answer would come in ahead of the next status
            // reply and spoil that comparison, or be caught by the quiet check after the last
            // blocks.
            ASSERT_TRUE(sim_write(session.fd(), block));
        }
    }
    // Waiting for all 21 log lines first shows that the simulator has dealt with each block.
    // Silence checked earlier could merely mean that it had not got that far.
    std::vector<std::string> lines = session.log_wait(blocks.size());
    session.expect_quiet();
    ASSERT_EQ(lines.size(), blocks.size());
    EXPECT_EQ(lines[0], "0A 01 43 10 00");
    EXPECT_EQ(lines[1], "42 01 02 03 04");
}

// Each case starts a fresh radio, sends its commands and reads the status; an answer to a
// command would come before the status and spoil it.
TEST(SimFt757ii, EachCommandShowsInTheNextStatus) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::vector<Bytes> commands;
        // Only the listed fields are compared. Besides what a command changes, many cases list
        // records that it must leave alone.
        std::vector<Field> fields;
    };
    // A new frequency goes to the channel in memory mode, to the clarifier record while the
    // clarifier is on, and otherwise to the selected VFO. Choosing the other VFO reloads the
    // clarifier, so an offset set before is lost and the flags read 0x08 + 0x04 = 0x0C. The
    // refused frequencies are a digit A in 0x4A, 30.000.00 and 0.099.99. Channel steps wrap around
    // between 9 and 0.
    const std::vector<Case> cases = {
        {"set frequency on VFO-A",
         {},
         {set_freq(0x01, 0x43, 0x10, 0x00)},
         {{FLAGS, {0x00}},
          {VFO_A, {0x00, 0x10, 0x43, 0x01, 0x01}},
          {CLARIFIER, {0x00, 0x10, 0x43, 0x01, 0x01}},
          {VFO_B, VFO_B_START},
          {memory(0), MEMORY_START[0]}}},
        {"select VFO-B, set its frequency and mode",
         {},
         {command(0x05, 1), set_freq(0x00, 0x71, 0x23, 0x45), command(0x0C, 2)},
         {{FLAGS, {0x08}}, {VFO_A, VFO_A_START}, {VFO_B, {0x45, 0x23, 0x71, 0x00, 0x02}}}},
        {"memory mode: frequency and mode go to the channel",
         {"--mode", "mem", "--channel", "3"},
         {set_freq(0x01, 0x43, 0x10, 0x00), command(0x0C, 4)},
         {{FLAGS, {0x10}},
          {memory(3), {0x00, 0x10, 0x43, 0x01, 0x04}},
          {VFO_A, VFO_A_START},
          {CLARIFIER, VFO_A_START}}},
        {"clarifier starts at the VFO",
         {},
         {command(0x09, 1)},
         {{FLAGS, {0x04}}, {CLARIFIER, VFO_A_START}}},
        {"clarifier on: frequency to the clarifier record, mode to the VFO",
         {},
         {command(0x09, 1), set_freq(0x01, 0x42, 0x01, 0x50), command(0x0C, 0)},
         {{FLAGS, {0x04}},
          {CLARIFIER, {0x50, 0x01, 0x42, 0x01, 0x00}},
          {VFO_A, {0x00, 0x00, 0x42, 0x01, 0x00}}}},
        {"clarifier off shows the VFO again",
         {},
         {command(0x09, 1), set_freq(0x01, 0x42, 0x01, 0x50), command(0x09, 0)},
         {{FLAGS, {0x00}}, {CLARIFIER, VFO_A_START}, {VFO_A, VFO_A_START}}},
        {"clarifier restarts on the other VFO",
         {"--clarifier", "on"},
         {set_freq(0x01, 0x42, 0x01, 0x50), command(0x05, 1)},
         {{FLAGS, {0x0C}}, {CLARIFIER, VFO_B_START}}},
        {"clarifier on ignored in memory mode",
         {"--mode", "mem"},
         {command(0x09, 1)},
         {{FLAGS, {0x10}}}},
        {"clarifier off in memory mode",
         {"--mode", "mem", "--clarifier", "on"},
         {command(0x09, 0)},
         {{FLAGS, {0x10}}}},
        {"frequencies not BCD or out of range ignored",
         {},
         {set_freq(0x01, 0x4A, 0x00, 0x00), set_freq(0x03, 0x00, 0x00, 0x00),
          set_freq(0x00, 0x00, 0x99, 0x99)},
         {{VFO_A, VFO_A_START}, {CLARIFIER, VFO_A_START}}},
        {"parameters out of range ignored",
         {},
         {command(0x0C, 6), command(0x02, 10), command(0x05, 2), command(0x01, 2), command(0x0D, 2),
          command(0x09, 2)},
         {{FLAGS, {0x00}}, {CHANNEL, {0x00}}, {VFO_A, VFO_A_START}}},
        {"exchange VFO-A and channel 4",
         {"--channel", "4"},
         {command(0x0B)},
         {{FLAGS, {0x00}},
          {VFO_A, MEMORY_START[4]},
          {memory(4), VFO_A_START},
          {CLARIFIER, MEMORY_START[4]}}},
        {"exchange VFO-B and channel 7 in memory mode",
         {"--mode", "mem", "--vfo", "b", "--channel", "7"},
         {command(0x0B)},
         {{FLAGS, {0x18}},
          {VFO_B, MEMORY_START[7]},
          {memory(7), VFO_B_START},
          {VFO_A, VFO_A_START}}},
        {"memory to VFO leaves memory mode",
         {"--mode", "mem", "--channel", "9"},
         {command(0x06)},
         {{FLAGS, {0x00}},
          {CHANNEL, {0x09}},
          {VFO_A, MEMORY_START[9]},
          {memory(9), MEMORY_START[9]},
          {VFO_B, VFO_B_START}}},
        {"memory up from 9 gives 0", {"--channel", "9"}, {command(0x07)}, {{CHANNEL, {0x00}}}},
        {"memory down from 0 gives 9", {}, {command(0x08)}, {{CHANNEL, {0x09}}}},
        {"memory up, up, down in memory mode",
         {"--mode", "mem", "--channel", "4"},
         {command(0x07), command(0x07), command(0x08)},
         {{FLAGS, {0x10}}, {CHANNEL, {0x05}}}},
        {"recall channel 7", {}, {command(0x02, 7)}, {{FLAGS, {0x10}}, {CHANNEL, {0x07}}}},
        {"select VFO-B leaves memory mode",
         {"--mode", "mem", "--channel", "2"},
         {command(0x05, 1)},
         {{FLAGS, {0x08}}, {CHANNEL, {0x02}}}},
        {"split on", {}, {command(0x01, 1)}, {{FLAGS, {0x02}}}},
        {"split on, off", {}, {command(0x01, 1), command(0x01, 0)}, {{FLAGS, {0x00}}}},
        {"split ignored in memory mode", {"--mode", "mem"}, {command(0x01, 1)}, {{FLAGS, {0x10}}}},
        {"coverage gen", {}, {command(0x0D, 1)}, {{FLAGS, {0x40}}}},
        {"coverage back to ham", {"--coverage", "gen"}, {command(0x0D, 0)}, {{FLAGS, {0x00}}}},
        {"unknown opcodes change nothing",
         {},
         {command(0x00, 1),
          command(0x03, 1),
          command(0x04, 1),
          command(0x0F, 1),
          {1, 2, 3, 4, 0x7F}},
         {{FLAGS, {0x00}}, {CHANNEL, {0x00}}, {VFO_A, VFO_A_START}, {VFO_B, VFO_B_START}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusLinkSession session(RADIO, c.options);
        ASSERT_TRUE(session.ready());
        session.commands_send(c.commands);
        Bytes reply = session.status();
        ASSERT_EQ(reply.size(), IMAGE_SIZE);
        fields_expect(reply, c.fields);
        // The fields above cover only part of the reply; this compares all 75 bytes.
        EXPECT_EQ(reply, session.image());
    }
}

// The shared faults: what comes back for a split command followed by status requests, and
// whether the command took effect.
TEST(SimFt757ii, FaultsOnTheStatusReply) {
    // Each row gives the fault options, the number of status requests, the bytes expected back and
    // the flags afterwards. With --silent the command has no effect and the flags stay 0x00. With
    // --silent-after 1 the command is the one block still obeyed, so split is on though no status
    // comes. --wrong-echo changes nothing, as this model sends no echo. With --drop-answer 2, one
    // of the two requests goes unanswered and a single image arrives.
    const std::vector<simtest::StatusFaultCase> cases = {
        {{}, 1, IMAGE_SIZE, 0x02},
        {{"--silent"}, 1, 0, 0x00},
        {{"--silent-after", "1"}, 1, 0, 0x02},
        {{"--wrong-echo"}, 1, IMAGE_SIZE, 0x02},
        {{"--cut-reply", "40"}, 1, 40, 0x02},
        {{"--drop-answer", "2"}, 2, IMAGE_SIZE, 0x02},
    };
    simtest::expect_status_faults(RADIO, command(0x01, 1), cases);
}

// Junk waits behind the start and behind each reply, never behind an unanswered command.
TEST(SimFt757ii, StaleBytesFollowOnlyReplies) {
    StatusLinkSession session(RADIO, {"--stale", "2"}, false);
    ASSERT_TRUE(session.ready());
    // The session leaves the junk from the start unread, so it has to be fetched here or it would
    // stand in front of the first reply.
    EXPECT_EQ(sim_read(session.fd(), 2, ANSWER_TIMEOUT_MS), Bytes(2, 0xFF));
    session.commands_send({command(0x01, 1)});
    session.expect_quiet();
    // Asks for two bytes more than the image, 77 in all, to collect the junk along with the reply.
    // It is checked and cut off before the image is compared.
    Bytes reply = session.send(command(0x0E), IMAGE_SIZE + 2);
    ASSERT_EQ(reply.size(), IMAGE_SIZE + 2);
    EXPECT_EQ(Bytes(reply.begin() + IMAGE_SIZE, reply.end()), Bytes(2, 0xFF));
    reply.resize(IMAGE_SIZE);
    EXPECT_EQ(reply, session.image());
}

TEST(SimFt757ii, PacedReplyTakesItsWireTime) {
    // A byte on the wire takes 11 bits: one start bit, eight data bits and two stop bits. At 4800
    // baud that is about 2292 microseconds.
    constexpr double BYTE_US = 11.0 * 1e6 / 4800;
    StatusLinkSession session(RADIO, {"--pace"});
    ASSERT_TRUE(session.ready());
    auto t0 = std::chrono::steady_clock::now();
    Bytes reply = session.status();
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - t0);
    EXPECT_EQ(reply, session.image());
    // The clock starts before the request, so its 5 bytes count as well: 80 bytes take about
    // 183333 microseconds. The 1 allows for rounding to whole microseconds. There is no upper
    // limit, as a busy machine may take longer.
    EXPECT_GE(elapsed.count(), static_cast<long>((5 + IMAGE_SIZE) * BYTE_US) - 1);
}

TEST(SimFt757ii, VanishesAfterTheLastReply) {
    StatusLinkSession session(RADIO, {"--vanish-after", "2"});
    ASSERT_TRUE(session.ready());
    // This is the first of the two blocks and the status request is the second, so the device may
    // go only after that reply has arrived in full.
    session.commands_send({command(0x01, 1)});
    EXPECT_EQ(session.status().size(), IMAGE_SIZE);
    pollfd p = {session.fd(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5 * ANSWER_TIMEOUT_MS), 1);
    // poll reports POLLHUP whether or not it was asked for, so POLLIN alone in the request is
    // enough.
    EXPECT_NE(p.revents & POLLHUP, 0);
    session.device_close();
    EXPECT_FALSE(std::filesystem::exists(session.device()));
}

}  // namespace
