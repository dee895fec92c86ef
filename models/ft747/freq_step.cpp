// A frequency step that wraps around the FT-747GX's range: up past 30 MHz to the bottom, down
// below 0.100.00 to between 29 and 30 MHz.
#include "cat/bcd_add.h"
#include "models/ft747/ft747_image.h"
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

// A wrap up that lands below the range steps again until it is in.
int ft747_freq_step_wrapped(uint8_t* bcd4, const uint8_t* step, int down) {
    for (int steps = 0; steps < STEP_LIMIT; ++steps) {
        if (down)
            bcd_subtract(bcd4, step, 4);
        else
            bcd_add(bcd4, step, 4);
        if (!ft747_freq_in_radio_range(bcd4)) wrap(bcd4, down);
        if (ft747_freq_in_radio_range(bcd4)) return 0;
    }
    return -1;
}
