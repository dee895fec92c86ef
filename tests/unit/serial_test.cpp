// The serial port over a pseudo-terminal: the program's side is the slave device, named through
// TORVA_COMn; the test plays the radio on the master side.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cat/serial_port.h"
#include "tests/unit/serial_bytes_check.h"

namespace {

// Drives the serial port functions against a pseudo-terminal and checks three things: the line
// settings they leave on the device, the bytes and status words that pass, and how the device is
// given back. The fixture points the first variable at the slave's path, so the code under test
// opens the device by name, while the test keeps its own slave descriptor to inspect settings and
// locks. The port's state is global, so each test ends by restoring all four ports. The last tests
// fork, because the restore at a program's end can be seen only from another process.
constexpr const char* VARIABLES[4] = {"TORVA_COM1", "TORVA_COM2", "TORVA_COM3", "TORVA_COM4"};

// Owns both ends of a pseudo-terminal. The slave stays open here for the object's whole life, so
// settings and locks can be read even when the code under test has closed its own descriptor.
struct Pty {
    int master = -1;
    int slave = -1;
    std::string path;

    Pty() {
        char name[128];
        // On failure the path stays empty, which SetUp turns into a failed assertion.
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) path = name;
    }
    ~Pty() {
        hang_up();
        if (slave >= 0) close(slave);
    }
    // Closing the master is what a pulled adapter looks like from the slave. Resetting the
    // descriptor to -1 lets the destructor call this again without closing a number that may since
    // belong to another file.
    void hang_up() {
        if (master >= 0) close(master);
        master = -1;
    }
    // What reached the radio's side, up to n bytes within two seconds.
    std::vector<uint8_t> take(size_t n) {
        std::vector<uint8_t> got;
        pollfd p{master, POLLIN, 0};
        // The timeout starts anew with each chunk, so bytes that trickle in can take longer in
        // total than one wait.
        while (got.size() < n && poll(&p, 1, 2000) == 1) {
            uint8_t buf[512];
            // Capped at what is still wanted, so surplus bytes stay queued for the next call.
            const ssize_t k = read(master, buf, std::min(sizeof buf, n - got.size()));
            if (k <= 0) break;
            got.insert(got.end(), buf, buf + k);
        }
        return got;
    }
    void give(const std::vector<uint8_t>& bytes) {
        ASSERT_EQ(write(master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    // Terminal settings belong to the device, not to a descriptor, so this slave descriptor shows
    // what the code under test set through its own.
    termios settings() const {
        termios t{};
        tcgetattr(slave, &t);
        return t;
    }
    // True while the program holds the device: a lock of our own cannot be had.
    bool held() const {
        // A flock belongs to one opening of the file, so the lock taken through the program's own
        // open conflicts with this one even inside the same process.
        if (flock(slave, LOCK_EX | LOCK_NB) != 0) return true;
        // The probe's lock has to go again, or the next open by the code under test would find the
        // device held.
        flock(slave, LOCK_UN);
        return false;
    }
};

// Compares the fields one by one rather than the whole structure, which may hold padding; the
// speeds go through their accessors because where they are stored depends on the platform.
bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && cfgetispeed(&a) == cfgetispeed(&b) &&
           cfgetospeed(&a) == cfgetospeed(&b) && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

int64_t elapsed_ms(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

class SerialTest : public ::testing::Test {
  protected:
    Pty pty;

    void SetUp() override {
        ASSERT_FALSE(pty.path.empty());
        // Variables set in the shell that runs the tests must not lead a port to a real device.
        for (const char* v : VARIABLES) unsetenv(v);
        setenv("TORVA_COM1", pty.path.c_str(), 1);
        serial_set_direct(0);
        serial_select_port(0);
    }
    void TearDown() override {
        // Runs before the Pty member is destroyed, so the ports let go of the device while it
        // still exists.
        for (int port = 0; port < 4; ++port) serial_restore_uart(port);
        for (const char* v : VARIABLES) unsetenv(v);
    }
};

TEST_F(SerialTest, PortNamesComeFromTheEnvironment) {
    unsetenv("TORVA_COM1");
    setenv("TORVA_COM2", "", 1);
    setenv("TORVA_COM4", "/dev/ttyUSB0", 1);
    const char* expected[4] = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyUSB0"};
    // Ports count from 0 and the variables from 1: port 3 reads TORVA_COM4, and port 0, with its
    // variable unset, falls back to /dev/ttyS0.
    for (int port = 0; port < 4; ++port) EXPECT_STREQ(serial_device_path(port), expected[port]);
    EXPECT_EQ(serial_device_path(-1), nullptr);
    EXPECT_EQ(serial_device_path(4), nullptr);
}

TEST_F(SerialTest, EachPortOpensItsOwnDeviceAndGivesTheLastOneBack) {
    setenv("TORVA_COM1", "/dev/null", 1);
    setenv("TORVA_COM3", pty.path.c_str(), 1);
    EXPECT_EQ(serial_port_present(2), 1);
    EXPECT_EQ(port_number, 2);
    EXPECT_TRUE(pty.held());
    // /dev/null is no terminal, so port 0 is absent. Asking for it still makes it the current port
    // and releases port 2's device, as the next two checks show.
    EXPECT_EQ(serial_port_present(0), 0);
    EXPECT_EQ(port_number, 0);
    EXPECT_FALSE(pty.held());
}

TEST_F(SerialTest, WhatIsNoFreeTerminalIsAnAbsentPort) {
    // The first path can be opened but is not a terminal; the second cannot be opened at all. Both
    // must look the same to the caller.
    for (const char* path : {"/dev/null", "/nonexistent/ttyS9"}) {
        SCOPED_TRACE(path);
        setenv("TORVA_COM1", path, 1);
        EXPECT_EQ(serial_port_present(0), 0);
        EXPECT_EQ(serial_open(0), -1);
        // Saving an absent port counts as success, unlike the sends and receives below.
        EXPECT_EQ(serial_save_uart(0), 0);
        EXPECT_EQ(serial_send_byte(0x41), -1);
        EXPECT_EQ(serial_receive_byte(), -1);
        EXPECT_TRUE(serial_line_status() & SERIAL_FAILURE);
        EXPECT_TRUE(serial_init_line(SERIAL_CAT_LINE) & SERIAL_FAILURE);
    }
}

// Two ways of holding a device are tried: an advisory lock, which the port code has to ask for
// itself, and the terminal's exclusive mode, in which the kernel refuses further opens to ordinary
// users.
TEST_F(SerialTest, PortHeldByAnotherProgramIsAbsentUntilLetGo) {
    struct Holder {
        const char* name;
        int hold;
        int let_go;
        bool by_lock;
    };
    const Holder holders[] = {
        {"flock", LOCK_EX, LOCK_UN, true},
        {"TIOCEXCL", TIOCEXCL, TIOCNXCL, false},
    };
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.name);
        // The two holds are made by different system calls, so by_lock picks the call that the
        // row's constants belong to.
        ASSERT_EQ(h.by_lock ? flock(pty.slave, h.hold) : ioctl(pty.slave, h.hold), 0);
        EXPECT_EQ(serial_port_present(0), 0);
        EXPECT_EQ(serial_open(0), -1);
        ASSERT_EQ(h.by_lock ? flock(pty.slave, h.let_go) : ioctl(pty.slave, h.let_go), 0);
        EXPECT_EQ(serial_port_present(0), 1);
        // Exclusive mode stops new opens but not descriptors already open, so the port must be
        // closed before the next row can test it.
        serial_restore_uart(0);
    }
}

TEST_F(SerialTest, OpenSetsARawCatLineWithoutFlowControl) {
    ASSERT_EQ(serial_open(0), 0);
    const termios t = pty.settings();
    EXPECT_EQ(cfgetospeed(&t), B4800);
    EXPECT_EQ(cfgetispeed(&t), B4800);
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    // Parity and hardware flow control are in the mask but not in the expected value, so they must
    // be off. CLOCAL makes the line ignore the carrier signal, and CREAD enables the receiver.
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS | CLOCAL | CREAD),
              tcflag_t(CSTOPB | CLOCAL | CREAD));
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    // With VMIN 1 and VTIME 0 a read returns as soon as one byte is there and has no timer of its
    // own.
    EXPECT_EQ(t.c_cc[VMIN], 1);
    EXPECT_EQ(t.c_cc[VTIME], 0);
    // A pseudo-terminal has no CTS or DSR: the handshake counts as down and direct mode is taken.
    EXPECT_EQ(serial_handshake_up(0), 0);
    EXPECT_EQ(direct_mode, 1);
}

// Bits 7-5 select the speed, 4-3 the parity, 2 the stop bits and 1-0 the length less five. For
// example 0x4E is 010 01 1 10: 300 baud, odd parity, two stop bits, 7 data bits. No device is
// needed, so this test does without the fixture.
TEST(SerialLineTest, ParameterByteGivesSpeedParityStopBitsAndLength) {
    struct LineCase {
        uint8_t params;
        int baud;
        int data_bits;
        SerialParity parity;
        int stop_bits;
    };
    const LineCase cases[] = {
        {0x10, 110, 5, SerialParity::NONE, 1},  // parity 10 is none
        {0x25, 150, 6, SerialParity::NONE, 2},  {0x4E, 300, 7, SerialParity::ODD, 2},
        {0x63, 600, 8, SerialParity::NONE, 1},  {0x83, 1200, 8, SerialParity::NONE, 1},
        {0xBF, 2400, 8, SerialParity::EVEN, 2}, {0xC7, 4800, 8, SerialParity::NONE, 2},
        {0xFA, 9600, 7, SerialParity::EVEN, 1},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "params 0x" << std::hex << int(c.params));
        const SerialLine line = serial_line_from_params(c.params);
        EXPECT_EQ(line.baud, c.baud);
        EXPECT_EQ(line.data_bits, c.data_bits);
        EXPECT_EQ(line.parity, c.parity);
        EXPECT_EQ(line.stop_bits, c.stop_bits);
    }
}

TEST_F(SerialTest, LineIsSetAsAskedOrReportedAsFailed) {
    struct LineCase {
        uint8_t params;
        speed_t speed;
        bool two_stop;
    };
    // A pseudo-terminal holds any speed and stop bits, but only 8 bits without parity.
    const LineCase cases[] = {
        {0x03, B110, false},  {0x27, B150, true},  {0x43, B300, false}, {0x67, B600, true},
        {0x83, B1200, false}, {0xB7, B2400, true}, {0xC7, B4800, true}, {0xE3, B9600, false},
    };
    // Opens the port first, since serial_init_line takes no port number and works on the current
    // one.
    ASSERT_EQ(serial_port_present(0), 1);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "params 0x" << std::hex << int(c.params));
        EXPECT_FALSE(serial_init_line(c.params) & SERIAL_FAILURE);
        const termios t = pty.settings();
        EXPECT_EQ(cfgetospeed(&t), c.speed);
        EXPECT_EQ(cfgetispeed(&t), c.speed);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.two_stop);
    }
    // tcsetattr reports success when it could make just some of the changes, so a refusal like
    // this one shows only when the settings are read back.
    EXPECT_TRUE(serial_init_line(0xFA) & SERIAL_FAILURE);  // 7 bits, even parity: refused
}

TEST_F(SerialTest, EveryByteValuePassesUnchangedBothWays) {
    ASSERT_EQ(serial_open(0), 0);
    expect_every_byte_both_ways(pty);
}

TEST_F(SerialTest, StatusWordShowsWaitingInputForFlushing) {
    ASSERT_EQ(serial_open(0), 0);
    const uint16_t idle = serial_line_status();
    EXPECT_EQ(idle & (SERIAL_DATA_READY | SERIAL_FAILURE), 0);
    EXPECT_EQ(idle & (SERIAL_TX_READY | SERIAL_TX_EMPTY), SERIAL_TX_READY | SERIAL_TX_EMPTY);

    // A terminal in its usual mode could act on or alter some of these values: 0x11 and 0x13 are
    // flow control characters, and 0x0D is a carriage return.
    pty.give({0x11, 0xFF, 0x13, 0x0D});
    // The waiting receive comes first to let the data arrive; the raw reads after it depend on the
    // status word having shown a byte.
    EXPECT_EQ(serial_receive_byte(), 0x11);
    for (uint8_t expected : {0xFF, 0x13, 0x0D}) {
        EXPECT_TRUE(serial_line_status() & SERIAL_DATA_READY);
        EXPECT_EQ(serial_read_raw(), expected);
    }
    EXPECT_FALSE(serial_line_status() & SERIAL_DATA_READY);
    // With nothing waiting, the raw read answers with failure bits instead of a byte.
    EXPECT_TRUE(serial_read_raw() & SERIAL_FAILURE);
}

TEST_F(SerialTest, ReceiveGivesUpAfterAboutASecond) {
    ASSERT_EQ(serial_open(0), 0);
    int got = 0;
    const int64_t ms = elapsed_ms([&] { got = serial_receive_byte(); });
    EXPECT_EQ(got, -1);
    // The lower bound shows that the call really waited, with a little room for timer rounding;
    // the upper one leaves room for a busy machine.
    EXPECT_GE(ms, 950);
    EXPECT_LT(ms, 3000);
}

TEST_F(SerialTest, VanishedDeviceFailsAtOnce) {
    ASSERT_EQ(serial_open(0), 0);
    // Goes away while a receive is waiting: the wait ends there and then.
    std::thread pull([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.hang_up();
    });
    int got = 0;
    int64_t ms = elapsed_ms([&] { got = serial_receive_byte(); });
    pull.join();
    EXPECT_EQ(got, -1);
    // The hang-up comes after about 100 ms and a full wait takes about 1000, so a result under 700
    // ms means that the wait was cut short.
    EXPECT_LT(ms, 700);

    // All five calls share one limit well below a single receive timeout, so none of them may wait
    // on the dead device. Restoring it still reports success.
    ms = elapsed_ms([&] {
        EXPECT_EQ(serial_receive_byte(), -1);
        EXPECT_EQ(serial_send_byte(0x41), -1);
        EXPECT_TRUE(serial_line_status() & SERIAL_TIMEOUT);
        EXPECT_EQ(serial_read_raw() & SERIAL_FAILURE, SERIAL_TIMEOUT);
        EXPECT_EQ(serial_restore_uart(0), 0);
    });
    EXPECT_LT(ms, 300);
}

TEST_F(SerialTest, DeviceThatCameBackUnderItsNameIsUsedAgain) {
    char dir[] = "/tmp/serial_test_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // The symbolic link plays the fixed device name, so the device behind it can be exchanged
    // while the variable stays the same.
    const std::string link = std::string(dir) + "/radio";
    ASSERT_EQ(symlink(pty.path.c_str(), link.c_str()), 0);
    setenv("TORVA_COM1", link.c_str(), 1);
    ASSERT_EQ(serial_open(0), 0);

    pty.hang_up();
    // The name still leads to the dead device here, so opening it again cannot help and the send
    // fails.
    EXPECT_EQ(serial_send_byte(0x41), -1);

    Pty again;
    unlink(link.c_str());
    ASSERT_EQ(symlink(again.path.c_str(), link.c_str()), 0);
    // The send itself opens the name again, with no call to serial_open. The new device must also
    // get the CAT line, which the speed check below confirms.
    EXPECT_EQ(serial_send_byte(0x42), 0);
    EXPECT_EQ(again.take(1), std::vector<uint8_t>{0x42});
    const termios t = again.settings();
    EXPECT_EQ(cfgetospeed(&t), B4800);

    // Must come before the end of the test body, where the replacement device is destroyed, ahead
    // of TearDown.
    serial_restore_uart(0);
    unlink(link.c_str());
    rmdir(dir);
}

// The device as a user left it before starting the program.
termios user_settings(const Pty& pty) {
    termios t = pty.settings();
    // The speed here and VMIN below differ from what serial_open sets (4800 baud and VMIN 1), so a
    // restore that did not happen would show.
    cfsetispeed(&t, B1200);
    cfsetospeed(&t, B1200);
    t.c_cflag |= PARENB;
    t.c_cc[VMIN] = 5;
    tcsetattr(pty.slave, TCSANOW, &t);
    // Read back instead of returning t, because a pseudo-terminal does not take all settings,
    // parity among them; comparing with t could then fail after a correct restore.
    return pty.settings();
}

TEST_F(SerialTest, RestorePutsBackWhatTheFirstSaveFound) {
    const termios before = user_settings(pty);
    EXPECT_EQ(serial_save_uart(0), 0);
    ASSERT_EQ(serial_open(0), 0);
    // By now the device carries the CAT line, so saving it afresh would lose the user's settings.
    EXPECT_EQ(serial_save_uart(0), 0);  // a second save keeps the first
    // Proves that opening changed something; without this the comparison after the restore could
    // pass with nothing restored.
    EXPECT_FALSE(same_settings(pty.settings(), before));

    EXPECT_EQ(serial_restore_uart(0), 0);
    EXPECT_TRUE(same_settings(pty.settings(), before));
    EXPECT_FALSE(pty.held());
    // Starts at 1 so that the 0 expected below has to come from the ioctl. The exclusive flag
    // belongs to the terminal, so the test's own descriptor can read it.
    int exclusive = 1;
    ASSERT_EQ(ioctl(pty.slave, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    EXPECT_EQ(serial_send_byte(0x41), -1);  // given up: not taken again behind the user's back
}

TEST_F(SerialTest, DeviceThatAppearsAfterTheStartIsTakenAndPutBack) {
    char dir[] = "/tmp/serial_test_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string link = std::string(dir) + "/radio";
    setenv("TORVA_COM1", link.c_str(), 1);
    // There is no device to save yet, so its settings have to be recorded later, when a send first
    // opens it.
    EXPECT_EQ(serial_save_uart(0), 0);
    EXPECT_EQ(serial_open(0), -1);  // the adapter is not plugged in yet
    EXPECT_EQ(serial_send_byte(0x41), -1);

    const termios before = user_settings(pty);
    ASSERT_EQ(symlink(pty.path.c_str(), link.c_str()), 0);
    EXPECT_EQ(serial_send_byte(0x42), 0);
    EXPECT_EQ(pty.take(1), std::vector<uint8_t>{0x42});
    // The cast turns the returned temporary into something whose address can be taken; it lives
    // until the end of the full expression, long enough for the call.
    EXPECT_EQ(cfgetospeed(&static_cast<const termios&>(pty.settings())), B4800);

    serial_restore_uart(0);
    EXPECT_TRUE(same_settings(pty.settings(), before));
    unlink(link.c_str());
    rmdir(dir);
}

TEST_F(SerialTest, PortIsRestoredHoweverTheProgramEnds) {
    struct Ending {
        const char* name;
        void (*end)();
        int signal;  // 0: a normal exit
    };
    const Ending endings[] = {
        {"exit", [] { std::exit(0); }, 0},
        {"SIGTERM", [] { raise(SIGTERM); }, SIGTERM},
        {"SIGHUP", [] { raise(SIGHUP); }, SIGHUP},
        {"abort", [] { std::abort(); }, SIGABRT},
    };
    // Taken once for all rows, so each child starts from the user's settings only if the one
    // before it put them back.
    const termios before = user_settings(pty);
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            serial_save_uart(0);
            // _exit skips the exit handlers, so a failed open leaves with status 3 and no restore
            // that could blur the result. Status 4 below would mean that the ending returned.
            if (serial_open(0) != 0) _exit(3);
            e.end();
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (e.signal != 0) {
            // The child must die of the signal itself: a handler that restored the port and then
            // exited normally would hide the cause from the parent.
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), e.signal);
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_NE(WEXITSTATUS(status), 3);
        }
        EXPECT_TRUE(same_settings(pty.settings(), before));
    }
}

// The program's end sends the last word set for it, after its pause, and then puts the port
// back; a hang-up arriving meanwhile (a closed terminal ends the input and sends a SIGHUP) cuts
// neither short, and the exit keeps its status.
TEST_F(SerialTest, LastWordGoesOutBeforeTheRestoreEvenWhenHungUpMeanwhile) {
    static constexpr uint8_t LAST_WORD[] = {0, 0, 0, 1, 0};
    constexpr int PAUSE_MS = 300;
    const termios before = user_settings(pty);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        serial_save_uart(0);
        if (serial_open(0) != 0) _exit(3);
        serial_last_word_set(LAST_WORD, sizeof LAST_WORD, PAUSE_MS);
        // Status 5 differs from the failed open's 3, so the parent can tell that this exit was
        // reached and kept its value.
        std::exit(5);
    }
    // A third of the pause is 100 ms, which leaves the signal about 200 ms to arrive before the
    // last word is due.
    poll(nullptr, 0, PAUSE_MS / 3);  // the child is in the pause before the last word
    kill(child, SIGHUP);
    EXPECT_EQ(pty.take(sizeof LAST_WORD),
              std::vector<uint8_t>(LAST_WORD, LAST_WORD + sizeof LAST_WORD));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A SIGHUP that took its default effect would show here as death by signal.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 5);
    EXPECT_TRUE(same_settings(pty.settings(), before));
}

}  // namespace
