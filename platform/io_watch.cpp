/*
 * Lets one installed watch join its descriptors to a caller's poll().
 */
#include "platform/io_watch.h"

namespace {
IoWatch* installed = nullptr;
}  // namespace

IoWatch* io_watch() {
    return installed;
}

void io_watch_install(IoWatch* watch) {
    installed = watch;
}

int io_watch_poll(std::vector<pollfd>& fds, int timeout_ms) {
    const size_t own = fds.size();
    IoWatch* watch = installed;
    if (watch) watch->fds_add(fds);
    const int n = poll(fds.data(), fds.size(), timeout_ms);
    // With 2 caller entries and 3 added, the watch gets entries 2 to 4.
    if (watch && n > 0 && fds.size() > own) watch->fds_ready(fds.data() + own, fds.size() - own);
    fds.resize(own);
    return n;
}
