#include "modelkit/freq_wrap.h"

#include <cstring>

#include "cat/bcd_add.h"
#include "panel/convert.h"

namespace {

// The smallest step (10 Hz) comes back from a wrap to 0.000.00 in 10000 steps.
constexpr int STEP_LIMIT = 100000;

// Only the digits below 1 MHz stay, on top of 0 MHz (up) or 29 MHz (down). Carries and
// borrows do not count.
void wrap(uint8_t* bcd4, int down) {
    bcd4[0] = down ? 0x02 : 0x00;
    bcd4[1] = static_cast<uint8_t>((down ? 0x90 : 0x00) | (bcd4[1] & 0x0F));
}

}  // namespace

// Packed BCD compares like the numbers it holds, byte by byte.
bool freq_in_range(const uint8_t* bcd4, const FreqRange& range) {
    return std::memcmp(bcd4, range.low, 4) >= 0 && std::memcmp(bcd4, range.high, 4) < 0;
}

bool freq_text_in_range(const char* text, const FreqRange& range) {
    uint8_t bcd4[4];
    return text && freq_text_to_bcd(text, bcd4) && freq_in_range(bcd4, range);
}

// A wrap up that lands below the range steps again until it is in.
int freq_step_wrapped(uint8_t* bcd4, const uint8_t* step, int down, const FreqRange& range) {
    for (int steps = 0; steps < STEP_LIMIT; ++steps) {
        if (down)
            bcd_subtract(bcd4, step, 4);
        else
            bcd_add(bcd4, step, 4);
        if (!freq_in_range(bcd4, range)) wrap(bcd4, down);
        if (freq_in_range(bcd4, range)) return 0;
    }
    return -1;
}
