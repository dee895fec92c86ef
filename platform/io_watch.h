// Inputs besides the keyboard and the radio (the listener's sockets): their descriptors join
// every wait of the program, key waits and serial waits alike, so that their I/O goes on while
// the program waits for anything. Their work there must neither draw nor use the radio.
#pragma once

#include <poll.h>

#include <cstddef>
#include <vector>

class IoWatch {
public:
    virtual ~IoWatch() = default;
    // Appends the descriptors to wait for, with their events.
    virtual void fds_add(std::vector<pollfd>& fds) = 0;
    // After the poll: the descriptors appended, with their revents.
    virtual void fds_ready(const pollfd* fds, size_t count) = 0;
    // Once true after fds_ready left work for a key wait's idle turn: the key wait comes back
    // without a key so that the turn runs.
    virtual bool woken() { return false; }
};

// The watch the waits serve; nullptr: none.
IoWatch* io_watch();
void io_watch_install(IoWatch* watch);

// poll() on fds with the watch's descriptors appended, whose readiness the watch is then given;
// fds keeps only the caller's entries afterwards. poll()'s result.
int io_watch_poll(std::vector<pollfd>& fds, int timeout_ms);
