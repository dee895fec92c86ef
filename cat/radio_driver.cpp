/*
 * Keeps the installed radio driver in one slot behind two free functions.
 */
#include "cat/radio_driver.h"

#include "platform/installed.h"

namespace {

// constinit makes the slot ready before any dynamic initialiser runs.
constinit Installed<RadioDriver> installed("radio driver");

}  // namespace

RadioDriver& radio_driver() {
    return installed.get();
}

void radio_driver_install(RadioDriver& driver) {
    installed.install(driver);
}
