#include "platform/serial_link.h"

#include <poll.h>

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

int64_t serial_now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

SerialIo serial_wait(int fd, short events, int64_t deadline_ms) {
    for (;;) {
        const int64_t left = deadline_ms - serial_now_ms();
        std::vector<pollfd> fds = {{fd, events, 0}};
        const int n = io_watch_poll(fds, left > 0 ? static_cast<int>(left) : 0);
        if (n < 0 && errno == EINTR) continue;
        const short revents = fds[0].revents;
        if (n < 0 || (revents & (POLLHUP | POLLERR | POLLNVAL))) return SerialIo::GONE;
        if (revents) return SerialIo::OK;
        if (left <= 0) return SerialIo::TIMEOUT;  // only the watch's descriptors were ready
    }
}
