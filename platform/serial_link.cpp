/*
 * Hands out the link that fits a port name and holds the timing and poll() helpers for moving
 * single bytes. Waits take an absolute deadline on the monotonic clock, so retries share one time
 * limit. These functions only report GONE; closing the descriptor is left to the caller that owns
 * it.
 */
#include "platform/serial_link.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "platform/io_watch.h"
#include "platform/serial_address.h"
#include "platform/serial_device.h"
#include "platform/serial_socket.h"

SerialLink& serial_link_for(const char* name) {
    static SerialDevice* device = new SerialDevice;
    static SerialSocket* socket = new SerialSocket;
    if (serial_address_parse(name).kind == SerialAddressKind::PATH) return *device;
    return *socket;
}

void serial_sleep_us(int64_t us) {
    timespec t{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
    // nanosleep leaves the unslept rest in t, so an interrupted pause resumes instead of starting
    // over.
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

int64_t serial_now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

SerialIo serial_wait(int fd, short events, int64_t deadline_ms) {
    for (;;) {
        const int64_t left = deadline_ms - serial_now_ms();
        std::vector<pollfd> fds = {{fd, events, 0}};
        // A deadline already past still gets one poll with no wait, so a timeout of 0 finds what
        // is ready now.
        const int n = io_watch_poll(fds, left > 0 ? static_cast<int>(left) : 0);
        if (n < 0 && errno == EINTR) continue;
        const short revents = fds[0].revents;
        if (n < 0 || (revents & (POLLHUP | POLLERR | POLLNVAL))) return SerialIo::GONE;
        if (revents) return SerialIo::OK;
        if (left <= 0) return SerialIo::TIMEOUT;  // only the watch's descriptors were ready
    }
}

SerialReady serial_ready(int fd, unsigned long queue_request) {
    SerialReady r{};
    if (fd < 0) {
        r.gone = true;
        return r;
    }
    pollfd p{fd, POLLIN | POLLOUT | POLLRDHUP, 0};
    if (poll(&p, 1, 0) < 0) return r;
    int unread = 0;
    // A peer that has closed counts as gone only once its last bytes have been read.
    r.gone = (p.revents & (POLLHUP | POLLERR | POLLNVAL)) ||
             ((p.revents & POLLRDHUP) && ioctl(fd, FIONREAD, &unread) == 0 && unread == 0);
    if (r.gone) return r;
    int queued = 0;
    r.readable = p.revents & POLLIN;
    r.writable = p.revents & POLLOUT;
    r.drained = ioctl(fd, queue_request, &queued) == 0 && queued == 0;
    return r;
}

SerialIo serial_move_byte(int fd, short events, int64_t deadline_ms,
                          ssize_t (*move)(int fd, uint8_t& ch), uint8_t& ch) {
    if (fd < 0) return SerialIo::GONE;
    for (;;) {
        const SerialIo w = serial_wait(fd, events, deadline_ms);
        if (w != SerialIo::OK) return w;
        const ssize_t n = move(fd, ch);
        if (n == 1) return SerialIo::OK;
        // Readiness can prove stale: EAGAIN goes back to waiting under the same deadline. errno
        // means something only when n is negative, hence the test for 0 first.
        if (n == 0 || (errno != EAGAIN && errno != EINTR)) return SerialIo::GONE;
    }
}
