// radiosim as the FT-767GX: every block is echoed byte for byte; the status request (opcode
// 0x0B) is answered with the front of the 86-byte image, as long as the command before it asks,
// last byte first. A record holds the frequency as 10 Hz BCD most significant first (145.000.00
// is 14 50 00 00), the tone index and the mode code.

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
using simtest::SimSession;
using simtest::slice;

// Runs radiosim's FT-767 model as a child process and checks it from two sides: what comes back
// over the device and what the simulator writes to its state file. Small builders turn parameters
// into five-byte blocks, and Ft767Session sends them and checks their echoes. Expected images are
// put together from offsets and six-byte records, in image order, and are reversed when compared
// with raw replies. The order of calls matters, because a status reply takes its length from the
// command before it, so a test has to know that command to ask for the right number of bytes.
constexpr std::size_t IMAGE_SIZE = 86;

// A block in wire order: P4, P3, P2, P1, then the opcode.
Bytes block(std::uint8_t opcode, std::uint8_t p1 = 0, std::uint8_t p2 = 0, std::uint8_t p3 = 0,
            std::uint8_t p4 = 0) {
    // The arguments are in P1 to P4 order and turned round here. function(0x30) goes out as 00 00
    // 00 30 0A, so in a built block index 4 is the opcode and index 3 is P1.
    return {p4, p3, p2, p1, opcode};
}
Bytes function(std::uint8_t p1) {
    return block(0x0A, p1);
}
Bytes select(std::uint8_t p1) {
    return block(0x09, p1);
}
// Set frequency: the 10 Hz BCD bytes, most significant in P1.
Bytes set_freq(const Bytes& bcd) {
    // Needs at least four bytes, since the indexing is unchecked. 14.210.00 MHz is 01 42 10 00 in
    // a record and 00 10 42 01 08 on the wire.
    return block(0x08, bcd[0], bcd[1], bcd[2], bcd[3]);
}
// Set tone: the tone's digits as BCD pairs in P1 and P2, P3 1 for a 'C' tone.
Bytes set_tone(std::uint8_t p1, std::uint8_t p2, std::uint8_t c) {
    // The third parameter changes how the four digits are read: a plain tone runs from hundreds to
    // tenths, so 088.5 is 08 85, while a C tone runs from tens to hundredths, so C91.5 is 91 50
    // with c set to 1.
    return block(0x0C, p1, p2, c);
}
const Bytes STATUS_REQUEST = block(0x0B);
// An opcode the radio does not know: echoed, no reply bytes, no effect.
const Bytes PROBE = block(0x0E, 0x11, 0x22, 0x33, 0x44);

Bytes reversed(const Bytes& bytes) {
    return Bytes(bytes.rbegin(), bytes.rend());
}
// The reply of length n as it arrives: the front of the image, last byte first.
Bytes front_reply(const Bytes& image, std::size_t n) {
    // If the image is shorter than n, slice gives an empty result, so the comparison fails instead
    // of reading past the end. A length of 0 gives the empty reply that unanswered commands
    // expect.
    return reversed(slice(image, 0, n));
}
Bytes joined(Bytes a, const Bytes& b) {
    // The first argument is taken by value, so appending to it leaves the caller's bytes as they
    // were.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Offsets of the parts in front of the memories; display, clarifier and both VFOs are six-byte
// records. The reply lengths follow from them: 5 bytes cover the flags and the displayed
// frequency, 8 reach through the channel number, and 26 end with VFO-B.
constexpr std::size_t FLAGS = 0, DISPLAY = 1, CHANNEL = 7, CLARIFIER = 8, VFO_A = 14, VFO_B = 20;
constexpr std::size_t memory(std::size_t k) {
    // Channels 0 to 9 follow VFO-B without gaps. Channel 3 starts at 26 + 18 = 44, and channel 9
    // at 80, so its last byte is offset 85, the end of the image.
    return 26 + 6 * k;
}
// Masks for the byte at FLAGS. Tests compare the whole byte, so a stray bit fails them as well as
// a missing one.
constexpr std::uint8_t CAT = 0x80, CLAR = 0x40, MEM = 0x20, VFO_B_FLAG = 0x10, SPLIT = 0x08,
                       GEN = 0x02;

// Records of the start state: frequency, tone index, mode code.
const Bytes VFO_A_START = {0x01, 0x42, 0x00, 0x00, 4, 1};   // 14.200.00 088.5 USB
const Bytes VFO_B_START = {0x00, 0x70, 0x50, 0x00, 12, 0};  // 7.050.00 123.0 LSB
// The index is the channel number, so the order of the rows matters. The last byte of a row is the
// mode: 0 LSB, 1 USB, 2 CW, 3 AM, 4 FM, 5 FSK.
const std::vector<Bytes> MEMORY_START = {
    {0x00, 0x18, 0x50, 0x00, 0, 0},  // 1.850.00 LSB
    {0x00, 0x37, 0x50, 0x00, 0, 0},  // 3.750.00 LSB
    {0x00, 0x70, 0x40, 0x00, 0, 2},  // 7.040.00 CW
    {0x01, 0x01, 0x20, 0x00, 0, 2},  // 10.120.00 CW
    {0x01, 0x42, 0x50, 0x00, 0, 1},  // 14.250.00 USB
    {0x01, 0x81, 0x00, 0x00, 0, 1},  // 18.100.00 USB
    {0x02, 0x13, 0x00, 0x00, 0, 1},  // 21.300.00 USB
    {0x00, 0x50, 0x00, 0x00, 0, 3},  // 5.000.00 AM
    {0x02, 0x80, 0x80, 0x00, 0, 5},  // 28.080.00 FSK
    {0x14, 0x55, 0x00, 0x00, 6, 4},  // 145.500.00 100.0 FM, with the 2 m module
};
// Without the 2 m module 145.500.00 is outside the coverage, so channel 9 starts on this frequency
// instead, with the same tone and mode.
const Bytes MEMORY_9_WITHOUT_2M = {0x02, 0x96, 0x00, 0x00, 6, 4};  // 29.600.00 100.0 FM

Bytes record_freq(const Bytes& record) {
    return slice(record, 0, 4);
}
// A start record with another frequency, tone or mode.
Bytes with_freq(const Bytes& record, const Bytes& freq) {
    // Bytes 4 and 5, tone index and mode code, are kept from the record, as setting a frequency
    // must leave both alone.
    return joined(freq, slice(record, 4, 2));
}

// A session whose radio obeys commands from the start. With the CAT off, which is the simulator's
// own start state, blocks are still echoed but change nothing, so most tests would have nothing to
// observe.
class Ft767Session : public SimSession {
public:
    // The CAT is on unless options switch it off again.
    explicit Ft767Session(std::vector<std::string> options, bool flush = true)
        : SimSession("ft767", cat_on(std::move(options)), flush) {}

    // A command whose echo must come back unchanged.
    void command(const Bytes& bytes) { EXPECT_EQ(send(bytes, 5), bytes); }
    // Returns the bytes in wire order, last image byte first; callers reverse them or compare with
    // front_reply. The length has to fit the last command sent, or the whole image if there has
    // been none.
    Bytes status(std::size_t length) { return send(STATUS_REQUEST, length); }
    // The engine's exchange: command, echo, status request, the front of the image reversed back.
    Bytes exchange(const Bytes& bytes, std::size_t length) {
        // The command goes first because it decides how long the next status reply is. Its echo is
        // read before the request is sent, so the two answers cannot run together.
        command(bytes);
        return reversed(status(length));
    }
    // Nothing is left over: the next thing on the wire is the probe's echo.
    void expect_nothing_pending() { EXPECT_EQ(send(PROBE, 5), PROBE); }

private:
    static std::vector<std::string> cat_on(std::vector<std::string> options) {
        // Put in front, so that a test's own "--cat off" comes later on the command line and wins.
        // The function is static because it runs while the base class is still being constructed.
        options.insert(options.begin(), {"--cat", "on"});
        return options;
    }
};

// ---------------------------------------------------------------------------------------------

TEST(SimFt767, RejectsBadStartOptions) {
    // Several rows sit right at a limit: channel 10 is one past the last, 143.999.99 is 10 Hz
    // below the 2 m band, and 54.000.00 and 148.000.00 are upper edges, which are excluded. Others
    // break the form of a value, such as a missing mode, an empty tone, a trailing comma or a
    // module named twice.
    const std::vector<std::vector<std::string>> cases = {
        {"--mode", "split"},
        {"--vfo", "c"},
        {"--channel", "10"},
        {"--cat", "stuck"},
        {"--vfo-a-freq", "30.000.00"},
        {"--vfo-a-freq", "145.0"},
        {"--vfo-b-freq", "0.099.99"},
        {"--vfo-b-freq", "54.000.00"},
        {"--vfo-a-freq", "143.999.99"},
        {"--vfo-a-freq", "450.000.00"},
        {"--vfo-a-mode", "CWN"},
        {"--vfo-b-tone", "067"},
        {"--vfo-a-tone", "C100.0"},
        {"--mem", "10=7.000.00/LSB"},
        {"--mem", "3=7.000.00"},
        {"--mem", "3=148.000.00/FM"},
        {"--mem", "3=7.000.00/LSB/999.9"},
        {"--mem", "3=7.000.00/LSB/"},
        {"--clarifier", "1"},
        {"--split", "yes"},
        {"--coverage", "all"},
        {"--modules", "2m,2m"},
        {"--modules", "70cm,70cm-445"},
        {"--modules", "10m"},
        {"--modules", ""},
        {"--modules", "2m,"},
        {"--modules", "none,2m"},
        {"--band", "ham"},
    };
    simtest::expect_start_refused("ft767", cases);
    simtest::expect_help_lists("ft767", "--modules none|LIST");
}

TEST(SimFt767, StartImageWholeByteByByte) {
    // Filling with zeros already gives the right flags and channel: CAT off, VFO-A in use, VFO
    // mode, channel 0.
    Bytes expected(IMAGE_SIZE, 0);
    // Copies without a bounds check, so offset plus record size must stay within the image;
    // channel 9 fills it exactly.
    auto put = [&expected](std::size_t offset, const Bytes& record) {
        std::copy(record.begin(), record.end(), expected.begin() + offset);
    };
    // Display and clarifier hold copies of VFO-A, the VFO in use at the start.
    put(DISPLAY, VFO_A_START);
    put(CLARIFIER, VFO_A_START);
    put(VFO_A, VFO_A_START);
    put(VFO_B, VFO_B_START);
    for (std::size_t k = 0; k < MEMORY_START.size(); ++k) put(memory(k), MEMORY_START[k]);

    // The CAT starts off; a status request before any command gets the whole image.
    SimSession session("ft767", {});
    // A plain SimSession is used because Ft767Session would add "--cat on" and so change the flags
    // byte.
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(session.image(), expected);
    EXPECT_EQ(reversed(session.send(STATUS_REQUEST, IMAGE_SIZE)), expected);
    session.expect_quiet();
}

TEST(SimFt767, StartOptionsShowInTheImage) {
    struct Case {
        std::vector<std::string> options;
        std::vector<Field> fields;
    };
    // The second case sets every flag together, 0xFA. There the display shows channel 9 while the
    // clarifier holds VFO-B, so the two follow different sources in MEM mode. The third case shows
    // that start options accept 433.125.50 and 50.100.00 with no modules fitted, although a set
    // frequency command for such a band is ignored. The last case also covers a leading zero in a
    // frequency and the "--mode=vfo" spelling.
    const std::vector<Case> cases = {
        {{"--modules", "none"},
         {{FLAGS, {CAT}}, {memory(9), MEMORY_9_WITHOUT_2M}, {memory(8), MEMORY_START[8]}}},
        {{"--mode", "mem", "--channel", "9", "--vfo", "b", "--split", "on", "--clarifier", "on",
          "--coverage", "gen"},
         {{FLAGS, {CAT | CLAR | MEM | VFO_B_FLAG | SPLIT | GEN}},
          {DISPLAY, MEMORY_START[9]},
          {CHANNEL, {9}},
          {CLARIFIER, VFO_B_START}}},
        {{"--vfo-a-freq", "433.125.50", "--vfo-a-mode", "FM", "--vfo-a-tone", "C91.5",
          "--clarifier", "on", "--mem", "3=0.100.00/AM/250.3", "--mem", "9=50.100.00/USB",
          "--modules", "none"},
         {{FLAGS, {CAT | CLAR}},
          {DISPLAY, {0x43, 0x31, 0x25, 0x50, 41, 4}},
          {CLARIFIER, {0x43, 0x31, 0x25, 0x50, 41, 4}},
          {VFO_A, {0x43, 0x31, 0x25, 0x50, 41, 4}},
          {memory(3), {0x00, 0x01, 0x00, 0x00, 32, 3}},
          {memory(9), {0x05, 0x01, 0x00, 0x00, 0, 1}}}},
        {{"--vfo", "b", "--vfo-b-freq", "029.999.99", "--vfo-b-mode", "FSK", "--vfo-b-tone",
          "067.0", "--cat", "off", "--mode=vfo", "--coverage", "ham", "--split", "off"},
         {{FLAGS, {VFO_B_FLAG}},
          {DISPLAY, {0x02, 0x99, 0x99, 0x99, 0, 5}},
          {CLARIFIER, {0x02, 0x99, 0x99, 0x99, 0, 5}},
          {VFO_A, VFO_A_START}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        Ft767Session session(c.options);
        ASSERT_TRUE(session.ready());
        // No command has been sent yet, so the radio answers with all 86 bytes.
        Bytes image = reversed(session.status(IMAGE_SIZE));
        ASSERT_EQ(image.size(), IMAGE_SIZE);
        fields_expect(image, c.fields);
        // Wire and state file must agree on the whole image, including the parts the case does not
        // list.
        EXPECT_EQ(image, session.image());
    }
}

// ---------------------------------------------------------------------------------------------

// Each command is echoed; the status request after it gets the front of the image as long as the
// command asks, last byte first.
TEST(SimFt767, EchoThenTheFrontOfTheImageAsLongAsTheCommandAsks) {
    struct Case {
        Bytes command;
        std::size_t length;
    };
    // The length grows with what a command can touch. All cases run in one session and in this
    // order, so the radio's state carries over from case to case, and the log check at the end
    // relies on the set frequency command being third.
    std::vector<Case> cases = {
        {block(0x00, 0), IMAGE_SIZE},
        {block(0x01), IMAGE_SIZE},
        {set_freq({0x01, 0x42, 0x10, 0x00}), 5},
        {select(1), 5},
        {select(0), 5},
        {set_tone(0x08, 0x85, 0), 26},
        {block(0x0D), 0},
        {block(0xFF, 1, 2, 3, 4), 0},
    };
    for (std::uint8_t opcode = 0x02; opcode <= 0x07; ++opcode) cases.push_back({block(opcode), 5});
    for (std::uint8_t p1 = 0x00; p1 <= 0x09; ++p1) cases.push_back({function(p1), 8});
    for (std::uint8_t p1 = 0x10; p1 <= 0x15; ++p1) cases.push_back({function(p1), 8});
    // Coverage, split, clarifier and memory to VFO can change what lies beyond the channel number,
    // so their replies run through VFO-B.
    for (std::uint8_t p1 : {0x20, 0x21, 0x30, 0x40, 0x50, 0x80})
        cases.push_back({function(p1), 26});
    // VFO to memory and the exchange write a channel, so their replies include the memories.
    for (std::uint8_t p1 : {0x60, 0x70}) cases.push_back({function(p1), IMAGE_SIZE});
    // Values just past a valid range, such as 0x0A after channel 9 and 0x16 after mode 5, and
    // others between or beyond the listed ones. They are echoed, but the status request after them
    // gets nothing.
    for (std::uint8_t p1 : {0x0A, 0x16, 0x22, 0x31, 0x90, 0xFF}) cases.push_back({function(p1), 0});

    Ft767Session session({});
    ASSERT_TRUE(session.ready());
    for (const Case& c : cases) {
        SCOPED_TRACE("opcode " + std::to_string(c.command[4]) + " P1 " +
                     std::to_string(c.command[3]));
        session.command(c.command);
        // Read afresh for each case because earlier commands have altered the image; the expected
        // reply is cut from this copy.
        Bytes image = session.image();
        ASSERT_EQ(image.size(), IMAGE_SIZE);
        EXPECT_EQ(session.status(c.length), front_reply(image, c.length));
        // A reply longer than expected would leave bytes in front of the probe's echo and fail
        // here.
        session.expect_nothing_pending();
    }
    // Logged "OP P1 P2 P3 P4", status requests included.
    std::vector<std::string> lines = session.log_lines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[2], "0E 11 22 33 44");
    EXPECT_EQ(lines[6], "08 01 42 10 00");
    EXPECT_EQ(lines[7], "0B 00 00 00 00");
}

// ---------------------------------------------------------------------------------------------

// Each case starts a fresh radio with its CAT on, sends its commands and reads the state file.
TEST(SimFt767, CommandsChangeTheImage) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::vector<Bytes> commands;
        std::vector<Field> fields;
    };
    const Bytes f14_310 = {0x01, 0x43, 0x10, 0x00};
    const Bytes clar_freq = {0x01, 0x42, 0x01, 0x50};
    // VFO-A's tone and mode with 14.201.50, which is what display and clarifier show once the
    // clarifier has taken a frequency.
    const Bytes vfo_a_clarified = with_freq(VFO_A_START, clar_freq);
    // Fields are checked after the last command, so a sequence shows its end state. In the tones
    // case C91.5 is replaced by 250.3, index 32, and the three bad tones leave that in place;
    // index 41 therefore has its own case. In the bracket case the first exchange brings channel 6
    // into VFO-A and parks VFO-A in the channel, the edits act on VFO-A, and the second exchange
    // swaps them back. Channel 6 ends as 14 53 10 00 4 4 and VFO-A has its start record again.
    const std::vector<Case> cases = {
        {"set frequency on VFO-A",
         {},
         {set_freq(f14_310)},
         {{FLAGS, {CAT}},
          {DISPLAY, with_freq(VFO_A_START, f14_310)},
          {VFO_A, with_freq(VFO_A_START, f14_310)},
          {CLARIFIER, VFO_A_START},
          {VFO_B, VFO_B_START}}},
        {"VFO-B: frequency, mode and tone",
         {},
         {select(1), set_freq({0x00, 0x71, 0x23, 0x40}), function(0x12), set_tone(0x08, 0x85, 0)},
         {{FLAGS, {CAT | VFO_B_FLAG}},
          {DISPLAY, {0x00, 0x71, 0x23, 0x40, 4, 2}},
          {VFO_B, {0x00, 0x71, 0x23, 0x40, 4, 2}},
          {VFO_A, VFO_A_START}}},
        {"MEM mode: frequency, mode and tone go to the channel",
         {"--mode", "mem", "--channel", "3"},
         {set_freq({0x01, 0x41, 0x00, 0x00}), function(0x13), set_tone(0x67, 0x00, 1)},
         {{FLAGS, {CAT | MEM}},
          {DISPLAY, {0x01, 0x41, 0x00, 0x00, 33, 3}},
          {memory(3), {0x01, 0x41, 0x00, 0x00, 33, 3}},
          {VFO_A, VFO_A_START}}},
        {"tones C91.5 and 250.3; tones not in the table ignored",
         {},
         {set_tone(0x91, 0x50, 1), set_tone(0x25, 0x03, 0), set_tone(0x25, 0x03, 1),
          set_tone(0x67, 0x00, 0), set_tone(0x08, 0x85, 2)},
         {{DISPLAY, {0x01, 0x42, 0x00, 0x00, 32, 1}}, {VFO_A, {0x01, 0x42, 0x00, 0x00, 32, 1}}}},
        {"tone C91.5", {}, {set_tone(0x91, 0x50, 1)}, {{VFO_A + 4, {41}}, {DISPLAY + 4, {41}}}},
        {"clarifier on starts at the VFO and takes the frequency",
         {},
         {function(0x40), set_freq(clar_freq)},
         {{FLAGS, {CAT | CLAR}},
          {DISPLAY, vfo_a_clarified},
          {CLARIFIER, vfo_a_clarified},
          {VFO_A, VFO_A_START}}},
        {"clarifier off shows the VFO again",
         {},
         {function(0x40), set_freq(clar_freq), function(0x40)},
         {{FLAGS, {CAT}}, {DISPLAY, VFO_A_START}, {CLARIFIER, vfo_a_clarified}}},
        {"clarifier clear puts it back on the VFO",
         {},
         {function(0x40), set_freq(clar_freq), function(0x80)},
         {{FLAGS, {CAT | CLAR}}, {DISPLAY, VFO_A_START}, {CLARIFIER, VFO_A_START}}},
        {"clarifier restarts on the other VFO",
         {"--clarifier", "on"},
         {set_freq(clar_freq), select(1)},
         {{FLAGS, {CAT | CLAR | VFO_B_FLAG}}, {DISPLAY, VFO_B_START}, {CLARIFIER, VFO_B_START}}},
        {"clarifier and split ignored in MEM mode",
         {"--mode", "mem"},
         {function(0x40), function(0x30)},
         {{FLAGS, {CAT | MEM}}, {DISPLAY, MEMORY_START[0]}}},
        {"split on", {}, {function(0x30)}, {{FLAGS, {CAT | SPLIT}}}},
        {"split on, off", {}, {function(0x30), function(0x30)}, {{FLAGS, {CAT}}}},
        {"split stays through MEM mode",
         {"--split", "on"},
         {select(2)},
         {{FLAGS, {CAT | MEM | SPLIT}}}},
        {"general coverage", {}, {function(0x21)}, {{FLAGS, {CAT | GEN}}}},
        {"ham coverage", {"--coverage", "gen"}, {function(0x20)}, {{FLAGS, {CAT}}}},
        {"channel chosen in VFO mode",
         {},
         {function(0x05)},
         {{FLAGS, {CAT}}, {CHANNEL, {5}}, {DISPLAY, VFO_A_START}}},
        {"channel recalled in MEM mode",
         {"--mode", "mem"},
         {function(0x08)},
         {{FLAGS, {CAT | MEM}}, {CHANNEL, {8}}, {DISPLAY, MEMORY_START[8]}}},
        {"MEM selected on VFO-B",
         {"--vfo", "b", "--channel", "4"},
         {select(2)},
         {{FLAGS, {CAT | MEM | VFO_B_FLAG}}, {DISPLAY, MEMORY_START[4]}}},
        {"VFO-A selected from MEM mode",
         {"--mode", "mem", "--vfo", "b"},
         {select(0)},
         {{FLAGS, {CAT}}, {DISPLAY, VFO_A_START}}},
        {"memory to VFO",
         {"--channel", "4"},
         {function(0x50)},
         {{FLAGS, {CAT}},
          {VFO_A, MEMORY_START[4]},
          {memory(4), MEMORY_START[4]},
          {DISPLAY, MEMORY_START[4]}}},
        {"VFO to memory",
         {"--vfo", "b", "--channel", "2"},
         {function(0x60)},
         {{FLAGS, {CAT | VFO_B_FLAG}}, {memory(2), VFO_B_START}, {VFO_B, VFO_B_START}}},
        {"VFO and channel exchanged",
         {"--channel", "7"},
         {function(0x70)},
         {{VFO_A, MEMORY_START[7]}, {memory(7), VFO_A_START}, {DISPLAY, MEMORY_START[7]}}},
        // The program writes a channel in MEM mode through the VFO in use.
        {"memory written through the VFO bracket",
         {"--mode", "mem", "--channel", "6"},
         {select(0), function(0x70), set_freq({0x14, 0x53, 0x10, 0x00}), function(0x14),
          set_tone(0x08, 0x85, 0), function(0x70), select(2)},
         {{FLAGS, {CAT | MEM}},
          {CHANNEL, {6}},
          {memory(6), {0x14, 0x53, 0x10, 0x00, 4, 4}},
          {DISPLAY, {0x14, 0x53, 0x10, 0x00, 4, 4}},
          {VFO_A, VFO_A_START},
          {memory(5), MEMORY_START[5]}}},
        {"frequencies not BCD or not covered ignored",
         {},
         {set_freq({0x01, 0x4A, 0x00, 0x00}), set_freq({0x03, 0x00, 0x00, 0x00}),
          set_freq({0x00, 0x00, 0x99, 0x99}), set_freq({0x04, 0x50, 0x00, 0x00}),
          set_freq({0x14, 0x80, 0x00, 0x00}), set_freq({0x45, 0x00, 0x00, 0x00})},
         {{VFO_A, VFO_A_START}, {DISPLAY, VFO_A_START}}},
        {"unlisted parameters and opcodes change nothing",
         {"--channel", "3"},
         {function(0x16), function(0x0A), function(0x90), block(0x00, 2), select(3), block(0x02),
          block(0x07, 1), block(0x0D, 1), PROBE},
         {{FLAGS, {CAT}},
          {DISPLAY, VFO_A_START},
          {CHANNEL, {3}},
          {VFO_A, VFO_A_START},
          {memory(3), MEMORY_START[3]}}},
        {"CAT off: commands echoed but ignored",
         {"--cat", "off"},
         {set_freq(f14_310), function(0x30), select(2)},
         {{FLAGS, {0x00}}, {VFO_A, VFO_A_START}, {DISPLAY, VFO_A_START}}},
        {"CAT switched off, a command ignored, switched on",
         {},
         {block(0x00, 1), function(0x30), block(0x00, 0)},
         {{FLAGS, {CAT}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ft767Session session(c.options);
        ASSERT_TRUE(session.ready());
        // Each echo is checked before the next command goes out, including those of commands the
        // radio ignores.
        for (const Bytes& command : c.commands) session.command(command);
        Bytes image = session.image();
        ASSERT_EQ(image.size(), IMAGE_SIZE);
        fields_expect(image, c.fields);
    }
}

// ---------------------------------------------------------------------------------------------

// The program's probe on VFO-A: a probe frequency counts when the image shows it back.
TEST(SimFt767, ModulesDecideWhichProbeFrequenciesAreTaken) {
    // One frequency inside each module's band; the position here matches the position in a case's
    // list of taken flags.
    const std::vector<Bytes> probes = {
        {0x05, 0x20, 0x00, 0x00},  // 52.000.00
        {0x14, 0x50, 0x00, 0x00},  // 145.000.00
        {0x43, 0x50, 0x00, 0x00},  // 435.000.00
        {0x44, 0x50, 0x00, 0x00},  // 445.000.00
    };
    struct Case {
        std::vector<std::string> options;
        std::vector<bool> taken;
    };
    // With no option the radio has the 6 m, 2 m and 70 cm modules. The last case lists them out of
    // band order, which must not matter.
    const std::vector<Case> cases = {
        {{}, {true, true, true, false}},
        {{"--modules", "none"}, {false, false, false, false}},
        {{"--modules", "2m"}, {false, true, false, false}},
        {{"--modules", "70cm-445"}, {false, false, false, true}},
        {{"--modules", "6m,70cm"}, {true, false, true, false}},
        {{"--modules", "70cm-445,2m,6m"}, {true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        // Starting in MEM mode on VFO-B makes the select below do real work: it has to clear both
        // flags before a frequency can land in VFO-A.
        std::vector<std::string> options = {"--vfo", "b", "--mode", "mem"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        Ft767Session session(options);
        ASSERT_TRUE(session.ready());
        EXPECT_EQ(session.exchange(select(0), 5)[0], CAT);
        EXPECT_EQ(session.exchange(function(0x80), 26).size(), 26u);
        Bytes vfo_a = record_freq(VFO_A_START);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            SCOPED_TRACE(i);
            // Follows the last frequency accepted, as a refused probe leaves the previous one
            // standing. With only the 2 m module, 14.200.00 stays after the first probe, and
            // 145.000.00 stays from the second to the last.
            if (c.taken[i]) vfo_a = probes[i];
            // Five bytes are enough to judge a probe: the flags and the four bytes of the
            // displayed frequency.
            EXPECT_EQ(session.exchange(set_freq(probes[i]), 5), joined({CAT}, vfo_a));
            EXPECT_EQ(slice(session.image(), VFO_A, 4), vfo_a);
        }
    }
}

// Band edges, the upper edge excluded.
TEST(SimFt767, BandEdges) {
    struct Case {
        Bytes freq;
        bool taken_default;  // 6 m, 2 m and 70 cm modules
        bool taken_445;      // only the 70 cm module of 440 to 450 MHz
    };
    // Edges come in pairs 10 Hz apart, one on each side. For 2 m, 143.999.99 is refused and
    // 144.000.00 taken, then 147.999.99 is taken and 148.000.00 refused. At 440.000.00 the two
    // radios change places, since one 70 cm module ends where the other begins.
    const std::vector<Case> cases = {
        {{0x00, 0x01, 0x00, 0x00}, true, true},   {{0x00, 0x00, 0x99, 0x99}, false, false},
        {{0x02, 0x99, 0x99, 0x99}, true, true},   {{0x03, 0x00, 0x00, 0x00}, false, false},
        {{0x04, 0x99, 0x99, 0x99}, false, false}, {{0x05, 0x00, 0x00, 0x00}, true, false},
        {{0x05, 0x39, 0x99, 0x99}, true, false},  {{0x05, 0x40, 0x00, 0x00}, false, false},
        {{0x14, 0x39, 0x99, 0x99}, false, false}, {{0x14, 0x40, 0x00, 0x00}, true, false},
        {{0x14, 0x79, 0x99, 0x99}, true, false},  {{0x14, 0x80, 0x00, 0x00}, false, false},
        {{0x42, 0x99, 0x99, 0x99}, false, false}, {{0x43, 0x00, 0x00, 0x00}, true, false},
        {{0x43, 0x99, 0x99, 0x99}, true, false},  {{0x44, 0x00, 0x00, 0x00}, false, true},
        {{0x44, 0x99, 0x99, 0x99}, false, true},  {{0x45, 0x00, 0x00, 0x00}, false, false},
    };
    Ft767Session defaults({});
    Ft767Session only_445({"--modules", "70cm-445"});
    ASSERT_TRUE(defaults.ready());
    ASSERT_TRUE(only_445.ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.freq));
        // Read before each command because accepted frequencies stay in VFO-A; a refused one must
        // leave exactly this value, not the start value.
        const Bytes before_default = slice(defaults.image(), VFO_A, 4);
        const Bytes before_445 = slice(only_445.image(), VFO_A, 4);
        defaults.command(set_freq(c.freq));
        only_445.command(set_freq(c.freq));
        EXPECT_EQ(slice(defaults.image(), VFO_A, 4), c.taken_default ? c.freq : before_default);
        EXPECT_EQ(slice(only_445.image(), VFO_A, 4), c.taken_445 ? c.freq : before_445);
    }
}

// ---------------------------------------------------------------------------------------------

// The shared faults on a split toggle and the status request after it: what comes back, and
// whether the command took effect.
TEST(SimFt767, FaultsOnEchoAndReply) {
    const Bytes split = function(0x30);
    // The echo of the split toggle with the top bit of its opcode flipped, 0x0A to 0x8A.
    const Bytes wrong_echo = {0x00, 0x00, 0x00, 0x30, 0x8A};
    struct Case {
        std::vector<std::string> options;
        Bytes echo;
        std::size_t reply;  // bytes of the 26-byte reply that come
        std::uint8_t flags;
    };
    // The flags tell a lost answer from a lost command: with "--drop-answer" the split is on
    // although bytes are missing, while with "--silent" the command had no effect. After the power
    // cycle the split remains but the CAT is off, and the reply already shows that state.
    const std::vector<Case> cases = {
        {{}, split, 26, CAT | SPLIT},
        {{"--silent"}, {}, 0, CAT},
        {{"--silent-after", "1"}, split, 0, CAT | SPLIT},
        {{"--wrong-echo"}, wrong_echo, 26, CAT | SPLIT},
        {{"--wrong-echo-after", "1"}, split, 26, CAT | SPLIT},
        {{"--cut-reply", "10"}, split, 10, CAT | SPLIT},
        {{"--drop-answer", "1"}, {}, 26, CAT | SPLIT},
        {{"--drop-answer", "2"}, split, 0, CAT | SPLIT},
        {{"--power-cycle-after", "1"}, split, 26, SPLIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        Ft767Session session(c.options);
        ASSERT_TRUE(session.ready());
        // Both blocks are written without waiting for echoes, because some cases send none; the
        // log shows when the radio has taken both.
        session.commands_send({split, STATUS_REQUEST});
        Bytes got = sim_read(session.fd(), c.echo.size() + c.reply, ANSWER_TIMEOUT_MS);
        session.expect_quiet();
        Bytes image = session.image();
        ASSERT_EQ(image.size(), IMAGE_SIZE);
        Bytes reply = front_reply(image, 26);
        // Shortened in wire order, so a cut reply keeps the highest offsets. Ten of 26 bytes are
        // image offsets 25 down to 16, and the flags byte, which is sent last, is lost.
        reply.resize(c.reply);
        EXPECT_EQ(got, joined(c.echo, reply));
        EXPECT_EQ(image[FLAGS], c.flags);
    }
}

TEST(SimFt767, StaleBytesWaitBehindEachAnswer) {
    const Bytes junk(2, 0xFF);
    // Flushing is turned off so that the two bytes waiting when the device is opened can still be
    // read.
    Ft767Session session({"--stale", "2"}, false);
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(sim_read(session.fd(), 2, ANSWER_TIMEOUT_MS), junk);
    const Bytes split = function(0x30);
    // The echo counts as an answer of its own, so junk follows it as well: 5 + 2 bytes here and 26
    // + 2 for the status reply.
    EXPECT_EQ(session.send(split, 7), joined(split, junk));
    Bytes reply = session.status(26 + 2);
    EXPECT_EQ(reply, joined(front_reply(session.image(), 26), junk));
}

TEST(SimFt767, PacedExchangeTakesItsWireTime) {
    // One start bit, eight data bits and two stop bits make 11 bits, about 2292 microseconds a
    // byte.
    constexpr double BYTE_US = 11.0 * 1e6 / 4800;  // 8N2 at 4800 baud
    Ft767Session session({"--pace"});
    ASSERT_TRUE(session.ready());
    auto t0 = std::chrono::steady_clock::now();
    Bytes image = session.exchange(block(0x01), IMAGE_SIZE);
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - t0);
    EXPECT_EQ(image, session.image());
    // Both directions count: command, echo, request and reply are 101 bytes, about 231 ms. There
    // is no upper bound, since a busy machine may take longer; the 1 allows for rounding to whole
    // microseconds.
    EXPECT_GE(elapsed.count(), static_cast<long>((5 + 5 + 5 + IMAGE_SIZE) * BYTE_US) - 1);
}

TEST(SimFt767, VanishesAfterTheLastAnswer) {
    Ft767Session session({"--vanish-after", "2"});
    ASSERT_TRUE(session.ready());
    // One exchange is two blocks, the command and the status request, so it uses up the count of 2
    // and must still be answered in full.
    EXPECT_EQ(session.exchange(function(0x30), 26).size(), 26u);
    ASSERT_TRUE(sim_write(session.fd(), block(0x01)));
    simtest::expect_hung_up(session.fd());
    // Closed here so the device path is checked with no client holding it; the session's
    // destructor then finds nothing left to close.
    session.device_close();
    EXPECT_FALSE(std::filesystem::exists(session.device()));
    // The block written after the exchange must not appear in the log.
    EXPECT_EQ(session.log_lines().size(), 2u);
}

}  // namespace
