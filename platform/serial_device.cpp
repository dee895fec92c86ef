#include "platform/serial_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

constexpr const char* IN_USE = "in use by another program";

// Why an existing device would not open; nullptr when there is no device of that name.
const char* open_problem_of(int error) {
    switch (error) {
        case ENOENT:
        case ENXIO:
        case ENODEV:
        case ENOTDIR:
            return nullptr;
        case EACCES:
        case EPERM:
            return "permission denied (join the dialout group)";
        case EBUSY:
            return IN_USE;
        default:
            return std::strerror(error);
    }
}

struct BaudRate {
    int baud;
    speed_t speed;
};

constexpr BaudRate BAUD_RATES[] = {
    {110, B110},     {150, B150},     {300, B300},     {600, B600},
    {1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};

constexpr tcflag_t DATA_BITS[] = {CS5, CS6, CS7, CS8};

// How long the second and third byte of an error mark may take when the caller does not wait.
constexpr int MARK_WAIT_MS = 20;


// Waits for the output queue to empty, sleeping for the wire time of what is still queued, until
// the deadline. tcdrain() is not used: it waits without limit on a stopped or vanished line.
bool drain_output(int fd, int byte_us, int drain_ms) {
    const int64_t deadline = serial_now_ms() + drain_ms;
    for (;;) {
        int queued = 0;
        if (ioctl(fd, TIOCOUTQ, &queued) != 0) return false;
        if (queued <= 0) return true;
        const int64_t left_ms = deadline - serial_now_ms();
        if (left_ms <= 0) return false;
        const int64_t wire_us = int64_t{queued} * byte_us;
        serial_sleep_us(wire_us < left_ms * 1000 ? wire_us : left_ms * 1000);
    }
}

}  // namespace

bool SerialDevice::open(const char* path) {
    close();
    problem_ = nullptr;
    const int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem_ = open_problem_of(errno);
        return false;
    }
    int held = 0;
    // Root passes TIOCEXCL; asking for the flag keeps root from taking a port another program
    // holds.
    if (!isatty(fd)) {
        problem_ = "not a serial device";
    } else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        problem_ = errno == EWOULDBLOCK ? IN_USE : std::strerror(errno);
    } else if (ioctl(fd, TIOCGEXCL, &held) != 0 || held != 0 || ioctl(fd, TIOCEXCL) != 0) {
        problem_ = IN_USE;
    }
    if (problem_) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void SerialDevice::close() {
    if (fd_ < 0) return;
    ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

SerialIo SerialDevice::vanished() {
    close();
    return SerialIo::GONE;
}

bool SerialDevice::set_line(const SerialLine& line) {
    if (fd_ < 0 || line.data_bits < 5 || line.data_bits > 8) return false;
    speed_t speed = B0;
    for (const BaudRate& b : BAUD_RATES) {
        if (b.baud == line.baud) speed = b.speed;
    }
    termios t;
    if (speed == B0 || tcgetattr(fd_, &t) != 0) return false;
    cfmakeraw(&t);
    t.c_iflag &= ~(IXON | IXOFF | IXANY | IGNPAR);
    t.c_iflag |= INPCK | PARMRK;
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD | DATA_BITS[line.data_bits - 5];
    if (line.parity != SerialParity::NONE) t.c_cflag |= PARENB;
    if (line.parity == SerialParity::ODD) t.c_cflag |= PARODD;
    if (line.stop_bits == 2) t.c_cflag |= CSTOPB;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    // tcsetattr() succeeds when any part is taken, so read back what the device holds now.
    termios got;
    if (tcsetattr(fd_, TCSANOW, &t) != 0 || tcgetattr(fd_, &got) != 0) return false;
    const tcflag_t frame = CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS;
    if (cfgetospeed(&got) != speed || (got.c_cflag & frame) != (t.c_cflag & frame)) return false;
    // A pseudo-terminal has no modem lines; that is no reason to refuse the line.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd_, TIOCMBIS, &lines);
    const int bits = 1 + line.data_bits + (line.parity != SerialParity::NONE) + line.stop_bits;
    byte_us_ = bits * 1000000 / line.baud;
    return true;
}

int SerialDevice::modem_lines() {
    int lines = 0;
    if (fd_ < 0 || ioctl(fd_, TIOCMGET, &lines) != 0) return -1;
    return lines;
}

SerialReady SerialDevice::ready() {
    const SerialReady r = serial_ready(fd_, TIOCOUTQ);
    if (r.gone) close();
    return r;
}

SerialIo SerialDevice::write_byte(uint8_t ch, int timeout_ms) {
    const SerialIo w = serial_move_byte(fd_, POLLOUT, serial_now_ms() + timeout_ms,
                                        [](int fd, uint8_t& c) { return ::write(fd, &c, 1); }, ch);
    return w == SerialIo::GONE ? vanished() : w;
}

// Readable but nothing to read is the end of file: the line has been hung up.
SerialIo SerialDevice::read_one(uint8_t& ch, int64_t deadline_ms) {
    const SerialIo r = serial_move_byte(fd_, POLLIN, deadline_ms,
                                        [](int fd, uint8_t& c) { return ::read(fd, &c, 1); }, ch);
    return r == SerialIo::GONE ? vanished() : r;
}

SerialIo SerialDevice::read_byte(uint8_t& ch, int timeout_ms) {
    const int64_t start = serial_now_ms();
    const SerialIo r = read_one(ch, start + timeout_ms);
    if (r != SerialIo::OK || ch != 0xFF) return r;
    // With PARMRK a data byte 0xFF comes as 0xFF 0xFF, and a byte received with an error (or a
    // break) as 0xFF 0x00 byte.
    const int64_t mark_deadline = serial_now_ms() + MARK_WAIT_MS;
    const int64_t deadline =
        start + timeout_ms > mark_deadline ? start + timeout_ms : mark_deadline;
    uint8_t mark = 0;
    const SerialIo m = read_one(mark, deadline);
    if (m != SerialIo::OK) return m == SerialIo::GONE ? m : SerialIo::LINE_ERROR;
    if (mark == 0xFF) return SerialIo::OK;
    const SerialIo b = read_one(ch, deadline);
    return b == SerialIo::GONE ? b : SerialIo::LINE_ERROR;
}

void SerialDevice::send_unanswered(const uint8_t* bytes, size_t count, int pause_ms) {
    if (fd_ < 0) return;
    serial_sleep_us(int64_t{pause_ms} * 1000);
    while (count > 0) {
        const ssize_t n = ::write(fd_, bytes, count);
        if (n <= 0) return;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
}

bool SerialDevice::save(SerialSaved& saved) {
    if (fd_ < 0 || tcgetattr(fd_, &saved.settings) != 0) return false;
    saved.has_modem_lines = ioctl(fd_, TIOCMGET, &saved.modem_lines) == 0;
    return true;
}

void SerialDevice::restore(const SerialSaved& saved, int drain_ms) {
    if (fd_ < 0) return;
    if (!drain_output(fd_, byte_us_, drain_ms)) tcflush(fd_, TCOFLUSH);
    tcsetattr(fd_, TCSANOW, &saved.settings);
    if (saved.has_modem_lines) ioctl(fd_, TIOCMSET, &saved.modem_lines);
}
