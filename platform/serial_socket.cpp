/*
 * Carries the byte link over a non-blocking TCP socket. Opening resolves the name and tries the
 * addresses in order until one connects, and a failure is remembered so that quick retries do not
 * stall the caller again. Reads and writes go through the shared deadline helpers, and a GONE from
 * them closes the socket here, after which is_open() is false until the next successful open.
 */
#include "platform/serial_socket.h"

#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/serial_address.h"

namespace {

constexpr const char* NOT_AN_ADDRESS = "neither a device path nor HOST:PORT";

// 0 once fd is connected to the address, else why not; a connection under way is waited for
// until the deadline.
int connect_error(int fd, const addrinfo& address, int64_t deadline_ms) {
    if (connect(fd, address.ai_addr, address.ai_addrlen) == 0) return 0;
    if (errno != EINPROGRESS && errno != EINTR) return errno;
    // A refused connection makes poll() report an error, which comes back as GONE, not TIMEOUT. So
    // only the timeout is settled here, and SO_ERROR tells success from failure for the rest.
    if (serial_wait(fd, POLLOUT, deadline_ms) == SerialIo::TIMEOUT) return ETIMEDOUT;
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
    return error;
}

}  // namespace

bool SerialSocket::open(const char* name) {
    close();
    const int64_t start = serial_now_ms();
    // Only the same name is held back; another one is tried at once and clears the hold.
    if (held_name_ == name && start < held_until_ms_) return false;  // problem_ is still its own
    held_name_.clear();
    problem_ = nullptr;
    const SerialAddress address = serial_address_parse(name);
    if (address.kind != SerialAddressKind::SERVER) {
        problem_ = NOT_AN_ADDRESS;
        return false;
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int lookup = getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found);
    // With a failed lookup the list stays empty, the loop below is skipped and this reason is
    // kept.
    if (lookup != 0) problem_ = lookup == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(lookup);
    int error = 0;
    for (const addrinfo* a = found; a != nullptr && fd_ < 0; a = a->ai_next) {
        const int fd =
            socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        // All addresses share one deadline counted from before the lookup: if the first uses 1500
        // of the 2000 ms, the next has 500. The error kept is that of the last address tried.
        error = fd < 0 ? errno : connect_error(fd, *a, start + CONNECT_TIMEOUT_MS);
        if (error == 0) {
            fd_ = fd;
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    if (found != nullptr) freeaddrinfo(found);
    if (fd_ < 0) {
        if (problem_ == nullptr) problem_ = std::strerror(error);
        const int64_t end = serial_now_ms();
        held_name_ = name;
        // Started at 1000 and failed at 3000, the attempt is held until 5000. A failure within the
        // same millisecond holds nothing.
        held_until_ms_ = end + (end - start);
        return false;
    }
    const int on = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

void SerialSocket::close() {
    if (fd_ < 0) return;
    ::close(fd_);
    // Forgetting the number makes a repeated close harmless; the system may already have given it
    // to another file.
    fd_ = -1;
}

SerialIo SerialSocket::vanished() {
    close();
    return SerialIo::GONE;
}

SerialReady SerialSocket::ready() {
    const SerialReady r = serial_ready(fd_, SIOCOUTQNSD);
    if (r.gone) close();
    return r;
}

SerialIo SerialSocket::write_byte(uint8_t ch, int timeout_ms) {
    const SerialIo w = serial_move_byte(
        fd_, POLLOUT, serial_now_ms() + timeout_ms,
        [](int fd, uint8_t& c) { return send(fd, &c, 1, MSG_NOSIGNAL); }, ch);
    return w == SerialIo::GONE ? vanished() : w;
}

// The end of the connection is read as no byte: the link is gone, not waited on again.
SerialIo SerialSocket::read_byte(uint8_t& ch, int timeout_ms) {
    const SerialIo r = serial_move_byte(fd_, POLLIN, serial_now_ms() + timeout_ms,
                                        [](int fd, uint8_t& c) { return recv(fd, &c, 1, 0); }, ch);
    return r == SerialIo::GONE ? vanished() : r;
}

void SerialSocket::send_unanswered(const uint8_t* bytes, size_t count, int pause_ms) {
    if (fd_ < 0) return;
    serial_sleep_us(int64_t{pause_ms} * 1000);
    while (count > 0) {
        // A partial send moves on to the remaining bytes; a full queue or an error ends the loop
        // and the rest is dropped.
        const ssize_t n = send(fd_, bytes, count, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n <= 0) return;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
}
