// radiosim over its pseudo-terminal: echo, status replies, command effects on the image, the
// wire faults, the log and state files. Expected bytes are worked out here from the FT-980
// wire rules: blocks go parameter 3 first and opcode last, replies come last image byte first.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/sim_client.h"
#include "tests/unit/sim_session.h"

namespace {

using simtest::ANSWER_TIMEOUT_MS;
using simtest::Bytes;
using simtest::expect_hung_up;
using simtest::Field;
using simtest::fields_expect;
using simtest::QUIET_MS;
using simtest::sim_read;
using simtest::sim_stdout;
using simtest::sim_write;
using simtest::SimSession;
using simtest::slice;
using simtest::StatusLinkSession;
using Offsets = std::vector<std::size_t>;
using std::chrono::steady_clock;

// The sixteen memory records are six bytes each and start at offset 52, so memory 15 begins at 52
// + 15 * 6 = 142 and its last byte is 147, the end of the image.
constexpr std::size_t IMAGE_SIZE = 148;

// A block in wire order: parameters 3, 2, 1, 0, then the opcode.
Bytes block(std::uint8_t opcode, std::uint8_t p0 = 0, std::uint8_t p1 = 0, std::uint8_t p2 = 0,
            std::uint8_t p3 = 0) {
    // The arguments are given as parameter 0 upwards while the vector holds the order sent, so
    // block(0x0A, 0x1F) becomes 00 00 00 1F 0A. Code that indexes a block therefore finds the
    // opcode at 4 and parameter 0 at 3.
    return {p3, p2, p1, p0, opcode};
}
Bytes function(std::uint8_t param) {
    // Every function code shares opcode 0x0A and differs only in parameter 0. In these tests 0 to
    // 15 select a channel and 16 plus a mode code selects a mode, hence calls such as function(16
    // + 7).
    return block(0x0A, param);
}
// Set frequency: the BCD bytes most significant first in parameters 0 to 3.
Bytes set_freq(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    // The eight digits count units of 10 Hz: 14.250.00 is 01 42 50 00 here and leaves as 00 50 42
    // 01 08, the least significant byte first.
    return block(0x08, b0, b1, b2, b3);
}
const Bytes STATUS_REQUEST = {0, 0, 0, 0, 0x0B};
// An opcode the radio does not know: echoed, no reply bytes, no effect.
const Bytes PROBE = block(0x0E, 0x11, 0x22, 0x33, 0x44);

Bytes reversed(const Bytes& bytes) {
    return Bytes(bytes.rbegin(), bytes.rend());
}
Bytes pick(const Bytes& image, const Offsets& offsets) {
    Bytes picked;
    // An offset past the end yields 0 instead of an out-of-bounds read, so an image that came back
    // short shows as a failed comparison and not as a crash.
    for (std::size_t offset : offsets) picked.push_back(offset < image.size() ? image[offset] : 0);
    return picked;
}
Offsets descending(std::size_t count) {
    Offsets offsets;
    // The index is unsigned, so the loop runs from count down to 1 and stores i - 1; testing for i
    // >= 0 would never end. A count of 22 gives 21 to 0, and 0 gives an empty list.
    for (std::size_t i = count; i > 0; --i) offsets.push_back(i - 1);
    return offsets;
}

// radiosim as the FT-980: commands come back as their echo, the status request as image bytes.
class Ft980Session : public SimSession {
public:
    // The flush flag goes straight to the base session. The stale-byte test passes false because
    // it has to read the bytes waiting at the start itself.
    explicit Ft980Session(std::vector<std::string> options, bool flush = true)
        : SimSession("ft980", std::move(options), flush) {}

    // A command whose echo must come back unchanged.
    void command(const Bytes& bytes) { EXPECT_EQ(send(bytes, 5), bytes); }
    // The length is how many bytes to collect, not a check that the reply ends there. Tests that
    // care about the exact length follow with expect_nothing_pending, where a surplus byte would
    // arrive in place of the probe's echo.
    Bytes status(std::size_t length) { return send(STATUS_REQUEST, length); }
    // Nothing is left over: the next thing on the wire is the probe's echo.
    void expect_nothing_pending() { EXPECT_EQ(send(PROBE, 5), PROBE); }
};

// ---------------------------------------------------------------------------------------------

TEST(SimLifecycle, DeviceIsARawTerminalAt4800Baud8N2) {
    simtest::SimProcess sim({});
    ASSERT_TRUE(sim.started());
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(sim.device().rfind("/dev/", 0), 0u) << sim.device();
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    int fd = open(sim.device().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios tio{};
    ASSERT_EQ(tcgetattr(fd, &tio), 0);
    // The wire carries arbitrary binary. With ISIG a byte such as 0x03 could turn into a signal,
    // with ICANON bytes would be held back until a line ends, and with ECHO the terminal itself
    // would send bytes back.
    EXPECT_EQ(tio.c_lflag & (ECHO | ICANON | ISIG), 0u);
    // Output processing could expand 0x0A into a carriage return and a line feed, and 0x0A is the
    // opcode of every function command.
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // CSTOPB means two stop bits. With the start bit and eight data bits that makes 11 bits a
    // byte, the figure the pacing tests calculate with.
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B4800));
    close(fd);
    // stop returns a wait status, as the W macros in the next test show; zero there means a normal
    // exit with code 0.
    EXPECT_EQ(sim.stop(), 0);
}

TEST(SimLifecycle, EndsCleanly) {
    struct Case {
        const char* name;
        int signal;  // 0: end of stdin
    };
    for (const Case& c : {Case{"SIGTERM", SIGTERM}, Case{"SIGINT", SIGINT}, Case{"stdin", 0}}) {
        SCOPED_TRACE(c.name);
        // Pacing stretches the reply so that the shutdown can land in the middle of it.
        simtest::SimProcess sim({"--pace"});
        ASSERT_TRUE(sim.started());
        // A client holds the device with half a block sent and a paced answer under way.
        int fd = simtest::sim_device_open(sim.device());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sim_write(fd, STATUS_REQUEST));
        ASSERT_TRUE(sim_write(fd, {1, 2}));
        // One byte shows that the reply has begun. The other 147 still need about 337 ms at 11
        // bits a byte and 4800 baud, so the stop below interrupts a running answer.
        EXPECT_EQ(sim_read(fd, 1, ANSWER_TIMEOUT_MS).size(), 1u);
        int status = -1;
        if (c.signal) {
            status = sim.stop(c.signal);
        } else {
            sim.stdin_close();
            status = sim.wait_exit(simtest::SIM_STOP_TIMEOUT_MS);
        }
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // The client closes only after the exit has been checked, so radiosim has to end while its
        // device is still held open.
        close(fd);
    }
}

TEST(SimLifecycle, RejectsBadCommandLines) {
    // Each inner list is one complete command line with one thing wrong. Several sit just past a
    // limit: channel 16 follows the last one, 15, and 0.099.99 is one 10 Hz step below 0.100.00.
    // Others lack a part, such as the mode in "3=7.000.00" or the number after --cut-reply, or
    // give a value to a plain switch, as in --pace=1.
    const std::vector<std::vector<std::string>> cases = {
        {"--mode", "both"},
        {"--band", "HAM"},
        {"--channel", "16"},
        {"--channel", "-1"},
        {"--ham-freq", "30.000.00"},
        {"--gen-freq", "0.099.99"},
        {"--ham-freq", "14.2"},
        {"--vfo-mode", "XYZ"},
        {"--mem", "3=7.000.00"},
        {"--mem", "16=7.000.00/LSB"},
        {"--clarifier", "yes"},
        {"--stale", "x"},
        {"--cut-reply"},
        {"--pace=1"},
        {"--bogus"},
        {"stray"},
    };
    simtest::expect_start_refused("ft980", cases);
    // An unknown model name is refused like a bad option: no device is announced, and the process
    // ends by itself with exit code 2.
    simtest::SimProcess unknown_model({}, "ft000");
    EXPECT_FALSE(unknown_model.started());
    EXPECT_EQ(WEXITSTATUS(unknown_model.wait_exit(simtest::SIM_STOP_TIMEOUT_MS)), 2);
}

TEST(SimLifecycle, DeviceStaysAcrossClientReopens) {
    Ft980Session session({});
    ASSERT_TRUE(session.ready());
    session.command(PROBE);
    // No client has the device open between this close and the next open. The path and the process
    // behind it must both outlast that gap.
    session.device_close();
    int fd = simtest::sim_device_open(session.device());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(sim_write(fd, PROBE));
    EXPECT_EQ(sim_read(fd, 5, ANSWER_TIMEOUT_MS), PROBE);
    close(fd);
}

// --help without a model lists the start options of every model named on its "models:" line,
// each under the model's name; with a model, that model's.
TEST(SimLifecycle, HelpListsTheStartOptionsOfEveryModel) {
    const auto [all, status] = sim_stdout("--help");
    EXPECT_EQ(status, 0);
    EXPECT_NE(all.find("--vanish-after N"), std::string::npos) << all;
    const std::string models_tag = "models: ";
    std::size_t from = all.find(models_tag);
    ASSERT_NE(from, std::string::npos) << all;
    from += models_tag.size();
    // The tag has been skipped, so the stream holds the rest of that line and splits it at white
    // space into model names. Without a line end, find returns npos and substr takes everything to
    // the end.
    std::istringstream names(all.substr(from, all.find('\n', from) - from));
    int count = 0;
    for (std::string name; names >> name; ++count) {
        // The newlines on both sides require the heading to be a line of its own, so a model name
        // in running text does not count.
        EXPECT_NE(all.find("\n" + name + " options:\n"), std::string::npos) << name << "\n" << all;
    }
    // With an empty models line the loop above would check nothing and pass, so at least one name
    // is required.
    EXPECT_GT(count, 0);
    EXPECT_NE(all.find("--ham-freq MM.KKK.HH"), std::string::npos) << all;
    const auto [ft980, ft980_status] = sim_stdout("ft980 --help");
    EXPECT_EQ(ft980_status, 0);
    EXPECT_NE(ft980.find("\nft980 options:\n"), std::string::npos) << ft980;
}

// Started in the background of an interactive terminal session (stdin that terminal, which
// another process group holds in the foreground), radiosim keeps serving while input is typed
// on the terminal, instead of being stopped by SIGTTIN, and ends on SIGTERM.
TEST(SimLifecycle, RunsInTheBackgroundOfATerminal) {
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    int out[2], pid_pipe[2];
    // Close-on-exec keeps the pipe ends from leaking into radiosim. The copy that dup2 makes for
    // its standard output does not inherit the flag and stays open.
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(pid_pipe, O_CLOEXEC), 0);
    // Three processes take part: the test holds the master side, the child leads the new session,
    // and the grandchild becomes radiosim. The test is not radiosim's parent, so it learns the pid
    // through a pipe and the exit status through the leader.
    pid_t leader = fork();
    ASSERT_GE(leader, 0);
    if (leader == 0) {
        // The session leader with the terminal in its foreground, as a shell; radiosim is its
        // background job. Exit status: radiosim's, 100 when it stopped.
        setsid();
        // Only a session leader without a controlling terminal can acquire one, so setsid has to
        // come first. The leader's own process group then becomes the foreground group.
        ioctl(slave, TIOCSCTTY, 0);
        pid_t sim = fork();
        if (sim == 0) {
            // Leaving the leader's group is what puts radiosim in the background; a read from the
            // terminal would then raise SIGTTIN.
            setpgid(0, 0);
            dup2(slave, STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(slave);
            close(master);
            execl(simtest::SIM_PATH, simtest::SIM_PATH, "ft980", static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and stream buffers
            // inherited from the test program, which would otherwise run or be written twice.
            _exit(127);
        }
        // Parent and child both set the group, so it is in place whichever of them runs first. If
        // the child has already called exec this call fails, but by then the child has set the
        // group itself.
        setpgid(sim, sim);
        // The leader gives up its copy of the write end; otherwise the test would never see end of
        // file if radiosim ended before printing its device.
        close(out[1]);
        ssize_t ignored = write(pid_pipe[1], &sim, sizeof sim);
        (void)ignored;
        int status = 0;
        // WUNTRACED makes waitpid return for a stopped child too. Without it a radiosim halted by
        // SIGTTIN would leave the leader waiting and the test hanging.
        waitpid(sim, &status, WUNTRACED);
        if (WIFSTOPPED(status)) {
            // A stopped process does not act on SIGTERM until it is continued, whereas SIGKILL
            // takes effect at once.
            kill(sim, SIGKILL);
            _exit(100);
        }
        // The leader passes radiosim's exit code on as its own; 101 stands for death by a signal,
        // so it cannot be taken for a normal end.
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 101);
    }
    close(slave);
    close(out[1]);
    // With the test's own write end closed, the read below returns 0 instead of blocking forever
    // if the leader dies before sending the pid.
    close(pid_pipe[1]);
    pid_t sim = -1;
    ASSERT_EQ(read(pid_pipe[0], &sim, sizeof sim), static_cast<ssize_t>(sizeof sim));
    close(pid_pipe[0]);
    std::string device;
    // The device name is the first line of output, read byte by byte so that nothing after it is
    // needed. A timeout or end of file gives an empty result and also ends the loop, and the open
    // further down then fails on the incomplete name.
    for (Bytes c;
         (c = sim_read(out[0], 1, simtest::SIM_START_TIMEOUT_MS)).size() == 1 && c[0] != '\n';) {
        device += static_cast<char>(c[0]);
    }
    close(out[0]);
    // Input for the foreground job, then time for a background reader to be stopped.
    EXPECT_EQ(write(master, "x\n", 2), 2);
    poll(nullptr, 0, QUIET_MS);
    int fd = simtest::sim_device_open(device);
    // From here the checks are EXPECT and not ASSERT, so a failure still reaches the kill and
    // waitpid below and leaves no processes behind.
    EXPECT_GE(fd, 0) << device;
    EXPECT_TRUE(sim_write(fd, PROBE));
    EXPECT_EQ(sim_read(fd, 5, ANSWER_TIMEOUT_MS), PROBE);
    close(fd);
    kill(sim, SIGTERM);
    int status = -1;
    waitpid(leader, &status, 0);
    // The master stays open until the leader has been collected. Closing it sooner would hang up
    // the terminal and send the leader SIGHUP, spoiling the status it is to pass on.
    close(master);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// ---------------------------------------------------------------------------------------------

TEST(SimEcho, EchoesEachBlockByteForByte) {
    Ft980Session session({});
    ASSERT_TRUE(session.ready());
    // The session starts with CAT off, so these echoes show that a block comes back even when it
    // is not carried out. 0xEE covers an unknown opcode, and 0x00, which switches CAT, comes last.
    for (const Bytes& b : {block(0x01), function(31), set_freq(0x01, 0x42, 0x00, 0x00),
                           block(0xEE, 0x12, 0x34, 0x56, 0x78), block(0x00)}) {
        session.command(b);
    }
    session.expect_nothing_pending();
}

TEST(SimEcho, GathersBytesArrivingOneAtATime) {
    Ft980Session session({});
    ASSERT_TRUE(session.ready());
    const Bytes b = block(0x0A, 0x1F, 0x00, 0x00, 0x00);
    for (std::uint8_t byte : b) {
        ASSERT_TRUE(sim_write(session.fd(), {byte}));
        // poll without descriptors is a plain sleep. The 20 ms gaps stay far below the 700 ms
        // pause used in the next test to have a part block dropped.
        poll(nullptr, 0, 20);
    }
    EXPECT_EQ(sim_read(session.fd(), 5, ANSWER_TIMEOUT_MS), b);
}

TEST(SimEcho, DropsAPartBlockAfterAPause) {
    Ft980Session session({});
    ASSERT_TRUE(session.ready());
    ASSERT_TRUE(sim_write(session.fd(), {0x01, 0x02, 0x03}));
    // If the three bytes were kept, the first two of the probe would complete them to 01 02 03 44
    // 33, a block with opcode 0x33, and the echo would be wrong.
    poll(nullptr, 0, 700);
    session.command(PROBE);
    // The dropped bytes leave no trace in the log either; it holds complete blocks.
    EXPECT_EQ(session.log_lines(), std::vector<std::string>{"0E 11 22 33 44"});
}

TEST(SimEcho, LogsEveryBlockOpcodeFirst) {
    Ft980Session session({"--cat", "on"});
    ASSERT_TRUE(session.ready());
    session.command(set_freq(0x01, 0x43, 0x10, 0x00));
    EXPECT_EQ(session.status(5).size(), 5u);
    session.command(block(0x06, 0xC0));
    // A log line reverses the wire order: the first block left as 00 10 43 01 08 and is logged as
    // 08 01 43 10 00. Status requests are logged like any other block.
    EXPECT_EQ(session.log_lines(),
              (std::vector<std::string>{"08 01 43 10 00", "0B 00 00 00 00", "06 C0 00 00 00"}));
}

// ---------------------------------------------------------------------------------------------

TEST(SimStatus, FullStatusInVfoMode) {
    Ft980Session session({"--cat", "on", "--ham-freq", "14.310.00", "--gen-freq", "9.876.54",
                          "--vfo-mode", "CWN", "--mem", "15=28.123.45/FM"});
    ASSERT_TRUE(session.ready());
    session.command(block(0x01));
    Bytes reply = session.status(IMAGE_SIZE);
    ASSERT_EQ(reply.size(), IMAGE_SIZE);
    // Last image byte first: the last byte of memory 15's frequency, the flags last.
    EXPECT_EQ(reply.front(), 0x45);
    EXPECT_EQ(reply.back(), 0x20);
    Bytes image = reversed(reply);
    // Offsets 1 to 4 hold the frequency on display, 5 its mode code (3 for CWN) and 6 the band
    // flag, 0x80 on a ham band and 0 elsewhere.
    EXPECT_EQ(slice(image, 1, 6), (Bytes{0x01, 0x43, 0x10, 0x00, 3, 0x80}));
    // Four zeros for the plain state: channel 0 at 15, VFO mode at 18, clarifier off at 20 and
    // memory tune off at 21.
    EXPECT_EQ(image[15], 0);
    EXPECT_EQ(image[18], 0);
    EXPECT_EQ(image[20], 0);
    EXPECT_EQ(image[21], 0);
    EXPECT_NE(image[26], 0);
    // The VFO record is the mode, the band flag, the ham-band frequency at 40 and the
    // general-coverage frequency at 44. 9.876.54 is padded to eight digits, 00 98 76 54.
    EXPECT_EQ(slice(image, 38, 10),
              (Bytes{3, 0x80, 0x01, 0x43, 0x10, 0x00, 0x00, 0x98, 0x76, 0x54}));
    // Memory 15 is laid out as mode, band flag and four frequency bytes: 7 for FM, 0x80, then
    // 28.123.45 as 02 81 23 45.
    EXPECT_EQ(slice(image, 142, 6), (Bytes{7, 0x80, 0x02, 0x81, 0x23, 0x45}));
    EXPECT_EQ(image, session.image());
    session.expect_nothing_pending();
}

TEST(SimStatus, ChannelSelectInMemModeGives22Bytes) {
    Ft980Session session({"--cat", "on", "--mode", "mem", "--channel", "3", "--mem",
                          "3=7.214.56/LSB", "--mem", "5=21.250.00/CWW"});
    ASSERT_TRUE(session.ready());
    // In MEM mode choosing a channel also changes what is on display, so channel 5 has to replace
    // channel 3 in the display bytes and at offset 15.
    session.command(function(5));
    Bytes reply = session.status(22);
    ASSERT_EQ(reply.size(), 22u);
    Bytes image = reversed(reply);
    EXPECT_EQ(slice(image, 0, 7), (Bytes{0x00, 0x02, 0x12, 0x50, 0x00, 2, 0x80}));
    EXPECT_EQ(image[15], 5);
    EXPECT_EQ(image[18], 1);
    EXPECT_EQ(image[20], 0);
    EXPECT_EQ(image[21], 0);
    // The shorter reply is the start of the same image, offsets 0 to 21, again sent from the
    // highest offset down.
    EXPECT_EQ(image, slice(session.image(), 0, 22));
    session.expect_nothing_pending();
}

TEST(SimStatus, SetFrequencyGivesFlagsAndDisplayLastByteFirst) {
    Ft980Session session({"--cat", "on"});
    ASSERT_TRUE(session.ready());
    session.command(set_freq(0x01, 0x42, 0x50, 0x00));
    // The reply holds offsets 4, 3, 2, 1 and 0: the display frequency 01 42 50 00 backwards, then
    // the flags byte, 0x20 for VFO mode.
    EXPECT_EQ(session.status(5), (Bytes{0x00, 0x50, 0x42, 0x01, 0x20}));
    session.command(block(0x06, 0xC0));
    // Here the answer is the one byte the command changed, the FSK shift at offset 23.
    EXPECT_EQ(session.status(1), Bytes{0xC0});
    session.expect_nothing_pending();
}

TEST(SimStatus, StatusBeforeAnyCommandIsTheWholeImage) {
    Ft980Session session({});
    ASSERT_TRUE(session.ready());
    Bytes reply = session.status(IMAGE_SIZE);
    EXPECT_EQ(reversed(reply), session.image());
    session.expect_nothing_pending();
}

// Which image bytes answer the status request after each command, in arrival order.
TEST(SimStatus, ReplyFollowsTheReplyMaps) {
    struct Case {
        Bytes command;
        Offsets reply;
    };
    // The common short reply: the four display bytes from the last to the first, then the flags.
    const Offsets status5 = {4, 3, 2, 1, 0};
    std::vector<Case> cases = {
        {block(0x01), descending(IMAGE_SIZE)},
        {block(0x02), status5},
        {block(0x03), status5},
        {block(0x04, 0x21), {22}},
        {block(0x05, 0x42), {25}},
        {block(0x06, 0x80), {23}},
        {block(0x07, 0x5A), {24, 4, 3, 2, 1, 0}},
        {set_freq(0x00, 0x70, 0x00, 0x00), status5},
        {block(0x09, 0x13), {28}},
        {block(0x0C), {}},
        {block(0xFF), {}},
        {block(0x00), descending(IMAGE_SIZE)},
    };
    // The 0x00 block that closes the list above has switched CAT from on to off, so the function
    // codes are echoed without being carried out, and the length of the next status reply must
    // still follow the code. The range runs past 47, the highest code with a reply, to cover
    // unknown ones too.
    for (int param = 0; param <= 50; ++param) {
        Offsets reply;
        if (param <= 23 || (param >= 27 && param <= 31) || (param >= 33 && param <= 41)) {
            reply = descending(22);
        } else if (param == 24 || param == 32 || param == 43 || param == 44) {
            reply = status5;
        } else if (param == 45 || param == 47) {
            reply = descending(IMAGE_SIZE);
        }
        // Codes that matched no branch (25, 26, 42, 46 and 48 to 50) keep an empty list: the
        // status request that follows them gets no bytes.
        cases.push_back({function(static_cast<std::uint8_t>(param)), reply});
    }
    cases.push_back({function(0xFF), {}});

    // All cases share one session, so the image builds up from one to the next. That is why the
    // expected bytes come from the image read after each command and not from fixed values.
    Ft980Session session({"--cat", "on"});
    ASSERT_TRUE(session.ready());
    for (const Case& c : cases) {
        SCOPED_TRACE("opcode " + std::to_string(c.command[4]) + " param " +
                     std::to_string(c.command[3]));
        session.command(c.command);
        Bytes image = session.image();
        // With an empty list this line asks for no bytes and proves little by itself; the probe on
        // the next line exposes a reply that should not have come.
        EXPECT_EQ(session.status(c.reply.size()), pick(image, c.reply));
        session.expect_nothing_pending();
    }
}

// ---------------------------------------------------------------------------------------------

// What commands do to the image; CAT is on unless a case says otherwise.
TEST(SimCommands, ChangeTheImageAsTheRadioDoes) {
    using Expect = std::vector<std::pair<std::size_t, Bytes>>;
    // A case lists just the parts of the image it cares about, as pairs of an offset and the bytes
    // expected from there on. Other changes to the image go unnoticed here.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::vector<Bytes> commands;
        Expect image;
    };
    // Offset 0 is 0x20 on the VFO, 0 on memory, 0x08 for split receiving on memory and 0x28 for
    // split receiving on the VFO; offset 18 counts the same states as 0, 1, 2 and 3. Stepping 10
    // Hz up from 14.099.99 carries through the BCD digits, from 01 40 99 99 to 01 41 00 00. Memory
    // k starts at 52 + 6 * k, so channel 9 is at 106 and channel 3 at 70.
    const std::vector<Case> cases = {
        {"mode in VFO mode", {}, {function(16 + 7)}, {{38, {7}}, {5, {7}}}},
        {"a memory keeps its mode",
         {"--mode", "mem", "--mem", "0=7.000.00/LSB"},
         {function(16 + 1)},
         {{52, {0}}, {5, {0}}}},
        {"MEM mode",
         {"--mem", "0=3.700.00/AMN"},
         {function(30)},
         {{0, {0x00}}, {18, {1}}, {1, {0x00, 0x37, 0x00, 0x00, 5, 0x80}}}},
        {"VFO mode",
         {"--mode", "mem", "--ham-freq", "14.100.00"},
         {function(31)},
         {{0, {0x20}}, {18, {0}}, {1, {0x01, 0x41, 0x00, 0x00}}}},
        {"split receiving on memory", {}, {function(28)}, {{0, {0x08}}, {18, {2}}}},
        {"split receiving on VFO", {"--mode", "mem"}, {function(29)}, {{0, {0x28}}, {18, {3}}}},
        {"split ended by VFO mode", {}, {function(29), function(31)}, {{0, {0x20}}, {18, {0}}}},
        {"general-coverage VFO",
         {"--gen-freq", "9.000.00"},
         {function(33)},
         {{39, {0x00}}, {6, {0x00}}, {1, {0x00, 0x90, 0x00, 0x00}}}},
        {"ham-band VFO",
         {"--band", "gen", "--ham-freq", "21.100.00"},
         {function(34)},
         {{39, {0x80}}, {6, {0x80}}, {1, {0x02, 0x11, 0x00, 0x00}}}},
        {"channel chosen in VFO mode", {}, {function(7)}, {{15, {7}}, {0, {0x20}}}},
        {"channel chosen in MEM mode",
         {"--mode", "mem", "--mem", "12=15.000.00/AMW"},
         {function(12)},
         {{15, {12}}, {1, {0x01, 0x50, 0x00, 0x00, 4, 0x00}}}},
        {"clarifier on starts at the VFO",
         {"--ham-freq", "14.123.45"},
         {function(39)},
         {{20, {0x20}}, {48, {0x01, 0x41, 0x23, 0x45}}}},
        {"clarifier off", {"--clarifier", "on"}, {function(39)}, {{20, {0x00}}}},
        {"clarifier tunes apart from the VFO",
         {"--ham-freq", "14.000.00"},
         {function(39), set_freq(0x01, 0x40, 0x01, 0x00)},
         {{48, {0x01, 0x40, 0x01, 0x00}},
          {40, {0x01, 0x40, 0x00, 0x00}},
          {1, {0x01, 0x40, 0x01, 0x00}}}},
        {"VFO stored into the channel",
         {"--ham-freq", "18.100.00", "--vfo-mode", "CWW", "--channel", "9"},
         {function(41)},
         {{106, {2, 0x80, 0x01, 0x81, 0x00, 0x00}}}},
        {"memory tune starts at the channel",
         {"--mode", "mem", "--channel", "2", "--mem", "2=7.100.00/LSB", "--mem-tune", "on"},
         {},
         {{21, {1}}, {30, {0x00, 0x71, 0x00, 0x00}}, {1, {0x00, 0x71, 0x00, 0x00}}}},
        {"memory tune ends with another channel",
         {"--mode", "mem", "--mem-tune", "on"},
         {function(4)},
         {{21, {0}}, {15, {4}}}},
        {"FSK shift", {}, {block(0x06, 0x40)}, {{23, {0x40}}}},
        {"unknown FSK shift code", {}, {block(0x06, 0x12)}, {{23, {0x00}}}},
        {"10 Hz up", {"--ham-freq", "14.099.99"}, {block(0x02)}, {{40, {0x01, 0x41, 0x00, 0x00}}}},
        {"10 Hz down",
         {"--ham-freq", "14.100.00"},
         {block(0x03)},
         {{40, {0x01, 0x40, 0x99, 0x99}}}},
        {"30 MHz is out of range",
         {"--ham-freq", "14.100.00"},
         {set_freq(0x03, 0x00, 0x00, 0x00)},
         {{40, {0x01, 0x41, 0x00, 0x00}}}},
        {"not BCD",
         {"--ham-freq", "14.100.00"},
         {set_freq(0x01, 0x4A, 0x00, 0x00)},
         {{40, {0x01, 0x41, 0x00, 0x00}}}},
        {"CAT switched on", {"--cat", "off"}, {block(0x00)}, {{26, {1}}}},
        {"CAT switched off", {}, {block(0x00)}, {{26, {0}}}},
        {"stuck CAT stays off",
         {"--cat", "stuck", "--ham-freq", "14.100.00"},
         {block(0x00), set_freq(0x00, 0x70, 0x00, 0x00)},
         {{40, {0x01, 0x41, 0x00, 0x00}}, {26, {0}}}},
        {"commands ignored while CAT is off",
         {"--cat", "off", "--ham-freq", "14.100.00"},
         {set_freq(0x00, 0x70, 0x00, 0x00), function(30)},
         {{40, {0x01, 0x41, 0x00, 0x00}}, {0, {0x20}}, {26, {0}}}},
        // A memory written through the ham VFO from general coverage, and everything put back.
        {"memory write sequence",
         {"--mode", "mem", "--channel", "3", "--band", "gen", "--ham-freq", "21.000.00",
          "--vfo-mode", "AMW", "--mem", "3=3.600.00/LSB"},
         {function(31), function(34), set_freq(0x01, 0x42, 0x00, 0x00), function(16 + 1),
          function(41), set_freq(0x02, 0x10, 0x00, 0x00), function(16 + 4), function(33),
          function(30)},
         {{70, {1, 0x80, 0x01, 0x42, 0x00, 0x00}},
          {38, {4, 0x00, 0x02, 0x10, 0x00, 0x00}},
          {0, {0x00, 0x01, 0x42, 0x00, 0x00, 1, 0x80}},
          {15, {3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = {"--cat", "on"};
        // The case's own options come after the default, and the cases with "--cat off" or "--cat
        // stuck" rely on the later value winning.
        options.insert(options.end(), c.options.begin(), c.options.end());
        Ft980Session session(options);
        ASSERT_TRUE(session.ready());
        // Ignored commands go through the same call, so their echo is checked as well.
        for (const Bytes& command : c.commands) session.command(command);
        Bytes image = session.image();
        // The slices below need the full image, so a short one ends the test here.
        ASSERT_EQ(image.size(), IMAGE_SIZE);
        for (const auto& [offset, bytes] : c.image) {
            EXPECT_EQ(slice(image, offset, bytes.size()), bytes) << "at offset " << offset;
        }
    }
}

// A new frequency lands in the record on display and nowhere else.
TEST(SimCommands, SetFrequencyWritesTheDisplayedRecord) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int offset;  // -1: the radio ignores it
    };
    const std::vector<Case> cases = {
        {"ham-band VFO", {"--band", "ham"}, 40},
        {"general-coverage VFO", {"--band", "gen"}, 44},
        {"VFO with clarifier", {"--clarifier", "on"}, 48},
        {"memory tune", {"--mode", "mem", "--mem-tune", "on"}, 30},
        {"memory with clarifier", {"--mode", "mem", "--clarifier", "on"}, 34},
        {"plain memory", {"--mode", "mem"}, -1},
    };
    // 12.345.67 puts a different value in each byte, so a swapped or shifted byte cannot go
    // unnoticed.
    const Bytes freq = {0x01, 0x23, 0x45, 0x67};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = {"--cat", "on"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        Ft980Session session(options);
        ASSERT_TRUE(session.ready());
        Bytes expected = session.image();
        ASSERT_EQ(expected.size(), IMAGE_SIZE);
        session.command(set_freq(freq[0], freq[1], freq[2], freq[3]));
        // The expected image is the one from before the command, with the frequency written at
        // offset 1, the display, and at the record the case names. Comparing all 148 bytes also
        // catches a change to a mode, a band flag or another record. For -1 nothing may change at
        // all.
        if (c.offset >= 0) {
            std::copy(freq.begin(), freq.end(), expected.begin() + 1);
            std::copy(freq.begin(), freq.end(), expected.begin() + c.offset);
        }
        EXPECT_EQ(session.image(), expected);
    }
}

// ---------------------------------------------------------------------------------------------

TEST(SimFaults, SilentRadioNeitherAnswersNorActs) {
    Ft980Session session({"--silent"});
    ASSERT_TRUE(session.ready());
    Bytes before = session.image();
    ASSERT_TRUE(sim_write(session.fd(), block(0x00)));
    // The log is the sign that the block has arrived. Waiting for it first means the quiet that
    // follows comes from a radio that has the block, not from one that has yet to read it.
    EXPECT_EQ(session.log_wait(1).size(), 1u);
    session.expect_quiet();
    ASSERT_TRUE(sim_write(session.fd(), STATUS_REQUEST));
    EXPECT_EQ(session.log_wait(2).size(), 2u);
    session.expect_quiet();
    // Block 0x00 switches CAT when carried out, so an unchanged image, offset 26 included, shows
    // that it was not acted on.
    EXPECT_EQ(session.image(), before);
}

TEST(SimFaults, SilentAfterCountsStatusRequests) {
    Ft980Session session({"--silent-after", "2"});
    ASSERT_TRUE(session.ready());
    session.command(block(0x00));
    // This request is the second block. The count of two is now used up, and the next block is the
    // first to meet silence.
    EXPECT_EQ(session.status(IMAGE_SIZE).size(), IMAGE_SIZE);
    ASSERT_TRUE(sim_write(session.fd(), block(0x00)));
    EXPECT_EQ(session.log_wait(3).size(), 3u);
    session.expect_quiet();
    // at throws if the image is too short, which fails the test instead of reading past the end.
    EXPECT_EQ(session.image().at(26), 1) << "the third block must not toggle CAT back";
}

TEST(SimFaults, WrongEchoChangesOneByte) {
    struct Case {
        std::vector<std::string> options;
        std::size_t good_blocks;  // answered right before the echoes go wrong
    };
    for (const Case& c : {Case{{"--wrong-echo"}, 0}, Case{{"--wrong-echo-after", "2"}, 2}}) {
        SCOPED_TRACE(c.options[0]);
        Ft980Session session(c.options);
        ASSERT_TRUE(session.ready());
        // One command and one status request make up the two good blocks; with plain --wrong-echo
        // even the first echo is spoiled.
        if (c.good_blocks) {
            session.command(block(0x01));
            EXPECT_EQ(reversed(session.status(IMAGE_SIZE)), session.image());
        }
        const Bytes sent = block(0x01, 0x10, 0x20, 0x30, 0x40);
        Bytes echo = session.send(sent, 5);
        ASSERT_EQ(echo.size(), 5u);
        int differing = 0;
        // Each comparison adds 0 or 1, giving the number of bytes that differ. Which byte is
        // changed, and to what, is left open.
        for (std::size_t i = 0; i < 5; ++i) differing += echo[i] != sent[i];
        EXPECT_EQ(differing, 1);
        // Status replies are not echoes and stay whole.
        EXPECT_EQ(reversed(session.status(IMAGE_SIZE)), session.image());
    }
}

TEST(SimFaults, CutReplyStopsTheReplyEarly) {
    Ft980Session session({"--cut-reply", "10", "--cat", "on"});
    ASSERT_TRUE(session.ready());
    session.command(block(0x01));
    Bytes first_ten = pick(session.image(), descending(IMAGE_SIZE));
    // The reply starts at the top of the image, so its first ten bytes are offsets 147 down to
    // 138.
    first_ten.resize(10);
    EXPECT_EQ(session.status(10), first_ten);
    // The bytes after the cut are lost and not merely late: the probe's echo is the next thing to
    // arrive.
    session.expect_nothing_pending();
    // A reply shorter than the cut is whole.
    session.command(set_freq(0x01, 0x42, 0x50, 0x00));
    EXPECT_EQ(session.status(5), (Bytes{0x00, 0x50, 0x42, 0x01, 0x20}));
    session.expect_nothing_pending();
}

// The answer to one block is lost; the block is carried out and the next is answered.
TEST(SimFaults, DropAnswerLosesOneAnswer) {
    Ft980Session session({"--drop-answer", "1", "--cat", "off"});
    ASSERT_TRUE(session.ready());
    ASSERT_TRUE(sim_write(session.fd(), block(0x00)));
    EXPECT_EQ(session.log_wait(1).size(), 1u);
    session.expect_quiet();
    // The answer was lost but the block took effect: CAT started off and is now on.
    EXPECT_EQ(session.image().at(26), 1);
    session.command(block(0x01));
    EXPECT_EQ(reversed(session.status(IMAGE_SIZE)), session.image());
}

// Switched off and on after block 1, the radio keeps what that block did and its CAT comes up
// off: the next command is echoed and ignored.
TEST(SimFaults, PowerCycleTurnsTheCatOff) {
    constexpr std::size_t CLARIFIER_FLAGS = 20, CAT_FLAG = 26;
    Ft980Session session({"--power-cycle-after", "1", "--cat", "on"});
    ASSERT_TRUE(session.ready());
    session.command(function(39));  // the clarifier on
    session.command(function(39));  // would switch it off again
    const Bytes image = session.image();
    // The second command was echoed, since command checks that, but it found CAT off.
    EXPECT_EQ(image.at(CAT_FLAG), 0);
    // The first command set 0x20 and the second would have cleared it, so the bit still standing
    // shows that just the first was carried out.
    EXPECT_NE(image.at(CLARIFIER_FLAGS) & 0x20, 0);
}

TEST(SimFaults, StaleBytesWaitBeforeEachAnswer) {
    constexpr std::uint8_t JUNK = 0xFF;
    // Flushing is turned off because the junk waiting from the start is part of what is tested.
    Ft980Session session({"--stale", "3", "--cat", "on"}, false);
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(sim_read(session.fd(), 3, ANSWER_TIMEOUT_MS), Bytes(3, JUNK));
    Bytes sent = block(0x01);
    Bytes expected = sent;
    // The junk is sent behind each answer, so it lies in front of the next one. The echo therefore
    // arrives as 5 + 3 = 8 bytes, and reading all eight leaves the line empty for the status
    // request.
    expected.insert(expected.end(), 3, JUNK);
    EXPECT_EQ(session.send(sent, 8), expected);
    Bytes reply = session.status(IMAGE_SIZE + 3);
    ASSERT_EQ(reply.size(), IMAGE_SIZE + 3);
    EXPECT_EQ(Bytes(reply.begin() + IMAGE_SIZE, reply.end()), Bytes(3, JUNK));
    reply.resize(IMAGE_SIZE);
    EXPECT_EQ(reversed(reply), session.image());
}

TEST(SimFaults, PaceTakesTheWireTimeBothWays) {
    using Micros = std::chrono::microseconds;
    // One start bit, eight data bits and two stop bits make 11 bits, about 2292 microseconds a
    // byte.
    constexpr double BYTE_US = 11.0 * 1e6 / 4800;  // 8N2 at 4800 baud
    auto at_least = [&](Micros elapsed, int bytes) {
        // Only a lower bound is checked, because a busy machine may add any delay. The cast and
        // the extra microsecond absorb rounding: ten bytes are 22916.67, so 22915 is enough.
        EXPECT_GE(elapsed.count(), static_cast<long>(bytes * BYTE_US) - 1) << bytes << " bytes";
    };
    Ft980Session session({"--pace", "--cat", "on"});
    ASSERT_TRUE(session.ready());
    auto t0 = steady_clock::now();
    session.command(block(0x01));
    auto t1 = steady_clock::now();
    // Five bytes in, then five bytes of echo.
    at_least(std::chrono::duration_cast<Micros>(t1 - t0), 10);

    ASSERT_TRUE(sim_write(session.fd(), STATUS_REQUEST));
    Bytes first = sim_read(session.fd(), 1, ANSWER_TIMEOUT_MS);
    auto t2 = steady_clock::now();
    // The remaining 147 bytes take about 337 ms on the paced line, hence the longer timeout.
    Bytes rest = sim_read(session.fd(), IMAGE_SIZE - 1, 5 * ANSWER_TIMEOUT_MS);
    auto t3 = steady_clock::now();
    ASSERT_EQ(first.size() + rest.size(), IMAGE_SIZE);
    // The request in, then the first reply byte; then the whole reply.
    at_least(std::chrono::duration_cast<Micros>(t2 - t1), 5 + 1);
    // Both spans start at t1, before the request was written, so its five bytes count too: 6 bytes
    // or about 14 ms to the first reply byte, 153 bytes or about 351 ms to the last.
    at_least(std::chrono::duration_cast<Micros>(t3 - t1), 5 + static_cast<int>(IMAGE_SIZE));
    first.insert(first.end(), rest.begin(), rest.end());
    EXPECT_EQ(reversed(first), session.image());
}

TEST(SimFaults, VanishAfterTheLastAnswer) {
    struct Case {
        const char* name;
        bool next_block;  // the client sends on, else waits
    };
    for (const Case& c : {Case{"client sends on", true}, Case{"client waits", false}}) {
        SCOPED_TRACE(c.name);
        Ft980Session session({"--vanish-after", "2"});
        ASSERT_TRUE(session.ready());
        session.command(block(0x01));
        // This is the second and last block to be answered, and its reply has to arrive whole
        // before the device goes away.
        EXPECT_EQ(session.status(IMAGE_SIZE).size(), IMAGE_SIZE);
        if (c.next_block) {
            ASSERT_TRUE(sim_write(session.fd(), block(0x01)));
        }
        expect_hung_up(session.fd());
        // The client lets go of the device first, so the check on the path does not depend on a
        // descriptor still being open.
        session.device_close();
        EXPECT_FALSE(std::filesystem::exists(session.device()));
        // The log stays at two lines in both cases; a third block sent after the last answer is
        // not taken in.
        EXPECT_EQ(session.log_lines().size(), 2u);
    }
}

// ---------------------------------------------------------------------------------------------

TEST(SimFiles, StateFileIsOneHexLineFromTheStart) {
    Ft980Session session({});
    ASSERT_TRUE(session.ready());
    // The file is read before any command is sent, so it has to exist as soon as the session is
    // ready.
    std::vector<std::string> lines = simtest::sim_file_lines(session.state_path());
    ASSERT_EQ(lines.size(), 1u);
    // Two hex digits a byte give 296 characters for the 148 bytes.
    EXPECT_EQ(lines[0].size(), 2 * IMAGE_SIZE);
    EXPECT_EQ(lines[0].find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // The documented start: VFO mode on the ham-band VFO at 14.200.00 USB, general coverage at
    // 5.000.00, channel 0, no split, clarifier or memory tune, CAT off.
    Bytes image = session.image();
    EXPECT_EQ(slice(image, 0, 7), (Bytes{0x20, 0x01, 0x42, 0x00, 0x00, 1, 0x80}));
    EXPECT_EQ(slice(image, 38, 10),
              (Bytes{1, 0x80, 0x01, 0x42, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00}));
    for (std::size_t offset : {15, 18, 20, 21, 26}) EXPECT_EQ(image[offset], 0) << offset;
}

TEST(SimFiles, LogIsAppendedAcrossRuns) {
    simtest::SimTempDir dir;
    std::string log = dir.path("runs.log");
    // The first process has been stopped before the second starts, so both lines can be there only
    // if the second run adds to the file instead of emptying it.
    for (int run = 0; run < 2; ++run) {
        simtest::SimProcess sim({"--log", log});
        ASSERT_TRUE(sim.started());
        int fd = simtest::sim_device_open(sim.device());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sim_write(fd, PROBE));
        EXPECT_EQ(sim_read(fd, 5, ANSWER_TIMEOUT_MS), PROBE);
        close(fd);
        EXPECT_EQ(sim.stop(), 0);
    }
    EXPECT_EQ(simtest::sim_file_lines(log),
              (std::vector<std::string>{"0E 11 22 33 44", "0E 11 22 33 44"}));
}

// ---------------------------------------------------------------------------------------------
// The FT-747GX: no echo and no answer to commands; the status request (opcode 0x10) is answered
// with the 344-byte image, first byte first. Frequencies come in 1 Hz BCD digits (14.200.00 is
// 14 20 00 00), modes as the radio's codes, the channel in BCD.

constexpr std::size_t FT747_IMAGE_SIZE = 344;
const Bytes FT747_STATUS_REQUEST = {0, 0, 0, 0, 0x10};
// The shared status-link helpers take what differs between radios from here: the model name, the
// request block and the length of the image.
const simtest::StatusLinkRadio FT747 = {"ft747", FT747_STATUS_REQUEST, FT747_IMAGE_SIZE};

// A command as the FT-747GX takes it: P1 to P4, sent P4 first and the opcode last.
Bytes ft747_command(std::uint8_t opcode, std::uint8_t p1 = 0) {
    // Numbers go out in plain binary although the image shows the channel in BCD:
    // ft747_command(0x02, 12) sends 00 00 00 0C 02, and channel 12 then reads as 0x12.
    return block(opcode, p1);
}
// Set frequency: the 10 Hz BCD bytes, most significant in P1.
Bytes ft747_set_freq(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    // Commands count in 10 Hz and the image in 1 Hz, so the digits move up by one place: 14.310.00
    // is sent as 01 43 10 00 and shows as 14 31 00 00.
    return block(0x0A, b0, b1, b2, b3);
}

// The mode byte comes straight after the four frequency bytes, here and in the memories, so the
// tables below can check both as a single five-byte field.
constexpr std::size_t FT747_VFO_A_FREQ = 9, FT747_VFO_A_MODE = 13;
constexpr std::size_t FT747_VFO_B_FREQ = 17, FT747_VFO_B_MODE = 21;
constexpr std::size_t ft747_memory_freq(std::size_t k) {
    // Memories are eight bytes apart and numbered from 0: memory 19 has its frequency at 27 + 152
    // = 179 and its mode at 183.
    return 27 + 8 * k;
}
constexpr std::size_t ft747_memory_mode(std::size_t k) {
    return 31 + 8 * k;
}

TEST(SimFt747, RejectsBadStartOptions) {
    // This model has 20 memories, so 20 is the first bad channel. FM must be given as FMN or FMW,
    // FSK is no mode here, and --ham-freq belongs to the FT-980.
    const std::vector<std::vector<std::string>> cases = {
        {"--mode", "split"},          {"--vfo", "c"},
        {"--channel", "20"},          {"--vfo-a-freq", "30.000.00"},
        {"--vfo-b-freq", "0.099.99"}, {"--vfo-a-mode", "FM"},
        {"--mem", "20=7.000.00/LSB"}, {"--mem", "3=7.000.00/FSK"},
        {"--split", "yes"},           {"--ham-freq", "14.200.00"},
    };
    simtest::expect_start_refused("ft747", cases);
    simtest::expect_help_lists("ft747", "--vfo-b-freq MM.KKK.HH");
}

TEST(SimFt747, StatusReplyOfTheStartState) {
    struct Case {
        std::vector<std::string> options;
        std::vector<Field> fields;
    };
    // The flags at offset 0 add up: 0x02 split, 0x04 clarifier, 0x08 VFO-B and 0x10 memory mode,
    // so memory mode with VFO-B selected gives 0x18 and split with the clarifier 0x06. In a mode
    // byte 0x80 marks the narrow filter: CWN is 0x84 and wide CW 0x04. 29.999.99 fills the 1 Hz
    // digits as 29 99 99 90.
    const std::vector<Case> cases = {
        // The documented start: VFO-A 14.200.00 USB, VFO-B 7.050.00 LSB, channel 0.
        {{},
         {{0, {0x00}},
          {2, {0x14, 0x20, 0x00, 0x00}},
          {24, {0x08}},
          {FT747_VFO_A_FREQ, {0x14, 0x20, 0x00, 0x00, 0x08}},
          {FT747_VFO_B_FREQ, {0x07, 0x05, 0x00, 0x00, 0x10}},
          {23, {0x00}},
          {ft747_memory_freq(0), {0x01, 0x85, 0x00, 0x00, 0x10}},
          {ft747_memory_freq(19), {0x28, 0x00, 0x00, 0x00, 0x04}}}},
        {{"--vfo", "b", "--vfo-b-freq", "29.999.99", "--vfo-b-mode", "FMN", "--vfo-a-mode", "CWN"},
         {{0, {0x08}},
          {2, {0x29, 0x99, 0x99, 0x90}},
          {24, {0x81}},
          {FT747_VFO_A_MODE, {0x84}},
          {FT747_VFO_B_FREQ, {0x29, 0x99, 0x99, 0x90, 0x81}}}},
        {{"--mode", "mem", "--channel", "9", "--mem", "9=0.100.00/AMN"},
         {{0, {0x10}}, {2, {0x00, 0x10, 0x00, 0x00}}, {23, {0x09}}, {24, {0x82}}}},
        {{"--mode", "mem", "--channel", "10"},
         {{0, {0x10}}, {2, {0x00, 0x50, 0x00, 0x00}}, {23, {0x10}}, {24, {0x02}}}},
        {{"--mode", "mem", "--channel", "19", "--mem", "19=3.579.54/FMW", "--vfo", "b"},
         {{0, {0x18}},
          {2, {0x03, 0x57, 0x95, 0x40}},
          {23, {0x19}},
          {24, {0x01}},
          {ft747_memory_freq(19), {0x03, 0x57, 0x95, 0x40, 0x01}}}},
        {{"--split", "on", "--clarifier", "on", "--vfo-a-freq", "3.456.78", "--vfo-a-mode", "LSB"},
         {{0, {0x06}}, {2, {0x03, 0x45, 0x67, 0x80}}, {24, {0x10}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        StatusLinkSession session(FT747, c.options);
        ASSERT_TRUE(session.ready());
        Bytes reply = session.status();
        ASSERT_EQ(reply.size(), FT747_IMAGE_SIZE);
        fields_expect(reply, c.fields);
        // The last mode byte, that of memory 19, is at 183; from 185 to the end the image must be
        // all zeros.
        for (std::size_t offset = 185; offset < FT747_IMAGE_SIZE; ++offset) {
            EXPECT_EQ(reply[offset], 0) << offset;
        }
        // This radio sends the first byte first, so the reply is compared with the image as it
        // stands, without reversing it.
        EXPECT_EQ(reply, session.image());
        session.expect_quiet();
    }
}

// Each case starts a fresh radio, sends its commands (none answered) and reads the status.
TEST(SimFt747, EachCommandShowsInTheNextStatus) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::vector<Bytes> commands;
        std::vector<Field> fields;
    };
    const Bytes vfo_a_start = {0x14, 0x20, 0x00, 0x00};
    // Digits 00 00 99 99 mean 0.099.99, just under the lower limit, and 03 00 00 00 means
    // 30.000.00, just over the upper one. With the clarifier on, setting 14.201.50 changes the
    // display to 14 20 15 00 while VFO-A keeps 14.200.00. Where a valid command is followed by an
    // ignored one, as with mode index 3 and then 8, the expected state is the one the first left
    // behind.
    const std::vector<Case> cases = {
        {"set frequency on VFO-A",
         {},
         {ft747_set_freq(0x01, 0x43, 0x10, 0x00)},
         {{0, {0x00}},
          {2, {0x14, 0x31, 0x00, 0x00}},
          {FT747_VFO_A_FREQ, {0x14, 0x31, 0x00, 0x00}}}},
        {"select VFO-B, set its frequency",
         {},
         {ft747_command(0x05, 1), ft747_set_freq(0x00, 0x71, 0x23, 0x45)},
         {{0, {0x08}},
          {2, {0x07, 0x12, 0x34, 0x50}},
          {24, {0x10}},
          {FT747_VFO_A_FREQ, vfo_a_start},
          {FT747_VFO_B_FREQ, {0x07, 0x12, 0x34, 0x50}}}},
        {"set frequency: not BCD, out of range",
         {},
         {ft747_set_freq(0x01, 0x4A, 0x00, 0x00), ft747_set_freq(0x03, 0x00, 0x00, 0x00),
          ft747_set_freq(0x00, 0x00, 0x99, 0x99)},
         {{2, vfo_a_start}, {FT747_VFO_A_FREQ, vfo_a_start}}},
        {"set mode; index 8 ignored",
         {},
         {ft747_command(0x0C, 3), ft747_command(0x0C, 8)},
         {{24, {0x84}}, {FT747_VFO_A_MODE, {0x84}}}},
        {"recall memory 12",
         {},
         {ft747_command(0x02, 12)},
         {{0, {0x10}}, {2, {0x09, 0x50, 0x00, 0x00}}, {23, {0x12}}, {24, {0x02}}}},
        {"recall memory 20 ignored",
         {"--channel", "4"},
         {ft747_command(0x02, 20)},
         {{0, {0x00}}, {23, {0x04}}, {2, vfo_a_start}}},
        {"memory mode: frequency and mode stay",
         {"--mode", "mem", "--channel", "3"},
         {ft747_set_freq(0x01, 0x43, 0x10, 0x00), ft747_command(0x0C, 0)},
         {{2, {0x10, 0x12, 0x00, 0x00}},
          {24, {0x84}},
          {ft747_memory_freq(3), {0x10, 0x12, 0x00, 0x00, 0x84}},
          {FT747_VFO_A_FREQ, vfo_a_start}}},
        {"VFO to memory 17, radio stays on the VFO",
         {},
         {ft747_set_freq(0x02, 0x12, 0x50, 0x00), ft747_command(0x0C, 2), ft747_command(0x03, 17)},
         {{0, {0x00}},
          {23, {0x00}},
          {ft747_memory_freq(17), {0x21, 0x25, 0x00, 0x00, 0x04}},
          {ft747_memory_freq(16), {0x06, 0x00, 0x00, 0x00, 0x02}}}},
        {"VFO-B to memory in memory mode",
         {"--mode", "mem", "--vfo", "b", "--channel", "2"},
         {ft747_command(0x03, 2)},
         {{0, {0x18}},
          {2, {0x07, 0x05, 0x00, 0x00}},
          {ft747_memory_freq(2), {0x07, 0x05, 0x00, 0x00, 0x10}}}},
        {"select VFO-A leaves memory mode",
         {"--mode", "mem", "--vfo", "b", "--channel", "5"},
         {ft747_command(0x05, 0)},
         {{0, {0x00}}, {2, vfo_a_start}, {24, {0x08}}, {23, {0x05}}}},
        {"split on; parameter 2 ignored",
         {},
         {ft747_command(0x01, 1), ft747_command(0x01, 2)},
         {{0, {0x02}}}},
        {"split on, off", {}, {ft747_command(0x01, 1), ft747_command(0x01, 0)}, {{0, {0x00}}}},
        {"clarifier moves the display only",
         {},
         {ft747_command(0x09, 1), ft747_set_freq(0x01, 0x42, 0x01, 0x50)},
         {{0, {0x04}}, {2, {0x14, 0x20, 0x15, 0x00}}, {FT747_VFO_A_FREQ, vfo_a_start}}},
        {"clarifier off returns to the VFO",
         {},
         {ft747_command(0x09, 1), ft747_set_freq(0x01, 0x42, 0x01, 0x50), ft747_command(0x09, 0)},
         {{0, {0x00}}, {2, vfo_a_start}}},
        {"clarifier restarts on the other VFO",
         {"--clarifier", "on"},
         {ft747_command(0x05, 1)},
         {{0, {0x0C}}, {2, {0x07, 0x05, 0x00, 0x00}}}},
        {"clarifier on ignored in memory mode",
         {"--mode", "mem"},
         {ft747_command(0x09, 1)},
         {{0, {0x10}}, {2, {0x01, 0x85, 0x00, 0x00}}}},
        {"0x0E and unknown opcodes change nothing",
         {},
         {ft747_command(0x0E), block(0x7F, 1, 2, 3, 4), ft747_command(0x00, 1)},
         {{0, {0x00}}, {2, vfo_a_start}, {23, {0x00}}, {24, {0x08}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusLinkSession session(FT747, c.options);
        ASSERT_TRUE(session.ready());
        session.commands_send(c.commands);
        // The line has to stay quiet before the status is requested, or a stray answer to a
        // command would be counted as the start of the reply.
        session.expect_quiet();
        Bytes reply = session.status();
        ASSERT_EQ(reply.size(), FT747_IMAGE_SIZE);
        fields_expect(reply, c.fields);
        EXPECT_EQ(reply, session.image());
    }
}

TEST(SimFt747, CommandsAreLoggedAndNeverAnswered) {
    StatusLinkSession session(FT747, {});
    ASSERT_TRUE(session.ready());
    const std::vector<Bytes> commands = {
        ft747_command(0x01, 1), ft747_command(0x02, 3), ft747_command(0x03, 4),
        ft747_command(0x05, 1), ft747_command(0x09, 0), ft747_set_freq(0x01, 0x43, 0x10, 0x00),
        ft747_command(0x0C, 2), ft747_command(0x0E),    block(0x42, 1, 2, 3, 4)};
    session.commands_send(commands);
    session.expect_quiet();
    std::vector<std::string> lines = session.log_lines();
    // Every block gets a line, including 0x0E and the unknown 0x42, which change nothing.
    ASSERT_EQ(lines.size(), commands.size());
    EXPECT_EQ(lines[5], "0A 01 43 10 00");
    EXPECT_EQ(lines[8], "42 01 02 03 04");
}

// The shared faults on a radio that answers only status requests: what comes back for a split
// command followed by status requests, and whether the command took effect.
TEST(SimFt747, FaultsOnTheStatusReply) {
    // Each row gives the options, the number of status requests, the reply length expected and the
    // flags byte, 0x02 once split is on. Blocks are counted with the split command as number 1.
    // --drop-answer 2 therefore swallows the first status reply and needs a second request, while
    // --drop-answer 1 hits a command that has no answer to lose. --silent-after 1 lets the split
    // through and then silences the request. The wrong-echo faults do nothing, as there is no echo
    // to spoil.
    const std::vector<simtest::StatusFaultCase> cases = {
        {{}, 1, FT747_IMAGE_SIZE, 0x02},
        {{"--silent"}, 1, 0, 0x00},
        {{"--silent-after", "1"}, 1, 0, 0x02},
        {{"--wrong-echo"}, 1, FT747_IMAGE_SIZE, 0x02},
        {{"--wrong-echo-after", "1"}, 1, FT747_IMAGE_SIZE, 0x02},
        {{"--cut-reply", "100"}, 1, 100, 0x02},
        {{"--drop-answer", "2"}, 2, FT747_IMAGE_SIZE, 0x02},
        {{"--drop-answer", "1"}, 1, FT747_IMAGE_SIZE, 0x02},
    };
    simtest::expect_status_faults(FT747, ft747_command(0x01, 1), cases);
}

// Junk waits behind the start and behind each reply, never behind an unanswered command.
TEST(SimFt747, StaleBytesFollowOnlyReplies) {
    StatusLinkSession session(FT747, {"--stale", "2"}, false);
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(sim_read(session.fd(), 2, ANSWER_TIMEOUT_MS), Bytes(2, 0xFF));
    session.commands_send({ft747_command(0x01, 1)});
    session.expect_quiet();
    // The two extra bytes are the junk behind this reply. Had the command left some as well, the
    // quiet check above would have failed.
    Bytes reply = session.send(FT747_STATUS_REQUEST, FT747_IMAGE_SIZE + 2);
    ASSERT_EQ(reply.size(), FT747_IMAGE_SIZE + 2);
    EXPECT_EQ(Bytes(reply.begin() + FT747_IMAGE_SIZE, reply.end()), Bytes(2, 0xFF));
    reply.resize(FT747_IMAGE_SIZE);
    EXPECT_EQ(reply, session.image());
}

TEST(SimFt747, PacedReplyTakesItsWireTime) {
    constexpr double BYTE_US = 11.0 * 1e6 / 4800;
    StatusLinkSession session(FT747, {"--pace"});
    ASSERT_TRUE(session.ready());
    auto t0 = steady_clock::now();
    Bytes reply = session.status();
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(steady_clock::now() - t0);
    EXPECT_EQ(reply, session.image());
    // Five request bytes and 344 reply bytes make 349, about 800 ms at 11 bits a byte.
    EXPECT_GE(elapsed.count(), static_cast<long>((5 + FT747_IMAGE_SIZE) * BYTE_US) - 1);
}

TEST(SimFt747, VanishesAfterTheLastReply) {
    StatusLinkSession session(FT747, {"--vanish-after", "2"});
    ASSERT_TRUE(session.ready());
    // The unanswered command still counts as block 1, so the status request is the second block,
    // after which the device goes away.
    session.commands_send({ft747_command(0x01, 1)});
    EXPECT_EQ(session.status().size(), FT747_IMAGE_SIZE);
    // No further block is sent: the hang-up has to reach a client that is merely waiting.
    expect_hung_up(session.fd());
    session.device_close();
    EXPECT_FALSE(std::filesystem::exists(session.device()));
}

}  // namespace
