/*
 * Keeps the one installed driver that callers reach, and judges by default whether a frequency
 * text is tunable.
 */
#include "cat/radio_driver.h"

#include "caps/radio_caps.h"
#include "panel/convert.h"
#include "platform/installed.h"

namespace {

constinit Installed<RadioDriver> installed("radio driver");

}  // namespace

RadioDriver& radio_driver() {
    return installed.get();
}

void radio_driver_install(RadioDriver& driver) {
    installed.install(driver);
}

// Null or unconvertible text yields false before bcd4 is read, since it starts uninitialised.
bool RadioDriver::freq_tunable(const char* text) {
    uint8_t bcd4[4];
    if (!text || !freq_text_to_bcd(text, bcd4)) return false;
    return caps_spans_hold(radio_caps().rx, bcd_to_hz(bcd4), fitted_modules());
}
