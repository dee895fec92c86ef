/*
 * Holds one installed watch without owning it; installing another replaces it.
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
