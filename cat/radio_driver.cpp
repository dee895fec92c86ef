#include "cat/radio_driver.h"

#include <cstdio>
#include <cstdlib>

namespace {

RadioDriver* installed = nullptr;

}  // namespace

RadioDriver& radio_driver() {
    if (installed == nullptr) {
        std::fputs("no radio driver installed\n", stderr);
        std::abort();
    }
    return *installed;
}

void radio_driver_install(RadioDriver& driver) {
    installed = &driver;
}
