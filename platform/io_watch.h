// Inputs besides the keyboard that a key wait serves: their descriptors join the console's
// poll(), and their work is done between keys, never inside a radio exchange.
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
};

// The watch a key wait serves; nullptr: none.
IoWatch* io_watch();
void io_watch_install(IoWatch* watch);
