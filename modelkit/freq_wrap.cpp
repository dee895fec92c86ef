#include "modelkit/freq_wrap.h"

#include "cat/bcd_add.h"
#include "panel/convert.h"

namespace {

// The smallest step (10 Hz) comes back from a wrap to 0.000.00 in 10000 steps.
constexpr int STEP_LIMIT = 100000;
constexpr int64_t MHZ = 1'000'000;

// Only the digits below 1 MHz stay, on top of the span's lowest MHz (up) or its highest
// (down). Carries and borrows do not count.
void wrap(uint8_t* bcd4, int down, const FreqSpan& span) {
    const int64_t below_mhz = bcd_to_hz(bcd4) % MHZ;
    const int64_t base = down ? (span.high_hz - 1) / MHZ * MHZ : span.low_hz / MHZ * MHZ;
    hz_to_bcd(base + below_mhz, bcd4);
}

}  // namespace

bool freq_in_span(const uint8_t* bcd4, const FreqSpan& span) {
    const int64_t hz = bcd_to_hz(bcd4);
    return hz >= span.low_hz && hz < span.high_hz;
}

bool freq_text_in_span(const char* text, const FreqSpan& span) {
    uint8_t bcd4[4];
    return text && freq_text_to_bcd(text, bcd4) && freq_in_span(bcd4, span);
}

// A wrap up that lands below the span steps again until it is in.
int freq_step_wrapped(uint8_t* bcd4, const uint8_t* step, int down, const FreqSpan& span) {
    for (int steps = 0; steps < STEP_LIMIT; ++steps) {
        if (down)
            bcd_subtract(bcd4, step, 4);
        else
            bcd_add(bcd4, step, 4);
        if (!freq_in_span(bcd4, span)) wrap(bcd4, down, span);
        if (freq_in_span(bcd4, span)) return 0;
    }
    return -1;
}
