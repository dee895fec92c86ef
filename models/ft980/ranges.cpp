// FT-980 frequency range and amateur bands, from its capabilities.
#include "models/ft980/ft980_caps.h"
#include "models/ft980/ft980_image.h"
#include "panel/convert.h"

int freq_in_radio_range(const uint8_t* bcd4) {
    return caps_spans_hold(FT980_RX, bcd_to_hz(bcd4), 0);
}

int freq_in_ham_band(const uint8_t* bcd4) {
    return caps_spans_hold(FT980_TX, bcd_to_hz(bcd4), 0);
}
