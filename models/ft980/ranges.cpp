// FT-980 frequency range and amateur bands.
#include <iterator>

#include "models/ft980/ft980_image.h"

namespace {

// Packed BCD read as a number: for BCD digits the integer order is the frequency order.
uint32_t bcd_value(const uint8_t* bcd4) {
    return uint32_t{bcd4[0]} << 24 | uint32_t{bcd4[1]} << 16 | uint32_t{bcd4[2]} << 8 | bcd4[3];
}

struct Range {
    uint32_t low;   // included
    uint32_t high;  // excluded
};

constexpr Range RADIO_RANGE = {0x00010000, 0x03000000};  // 0.100.00 to 30.000.00 MHz

constexpr Range HAM_BANDS[] = {
    {0x00150000, 0x00200000}, {0x00350000, 0x00400000}, {0x00700000, 0x00750000},
    {0x01000000, 0x01050000}, {0x01400000, 0x01450000}, {0x01800000, 0x01850000},
    {0x02100000, 0x02150000}, {0x02450000, 0x02500000}, {0x02800000, 0x02850000},
    {0x02850000, 0x02900000}, {0x02900000, 0x02950000}, {0x02950000, 0x03000000},
};

bool in_range(const Range& range, uint32_t f) {
    return f >= range.low && f < range.high;
}

}  // namespace

int freq_in_radio_range(const uint8_t* bcd4) {
    return in_range(RADIO_RANGE, bcd_value(bcd4));
}

int freq_in_ham_band(const uint8_t* bcd4) {
    const uint32_t f = bcd_value(bcd4);
    for (int i = static_cast<int>(std::size(HAM_BANDS)) - 1; i >= 0; --i)
        if (in_range(HAM_BANDS[i], f)) return 1;
    return 0;
}
