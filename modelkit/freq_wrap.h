// The HF range of radios that tune 0.100.00 to 30.000.00 MHz, and a tune step that wraps
// around it.
#pragma once

#include <cstdint>

// 0.100.00 inclusive to 30.000.00 exclusive (4 packed-BCD bytes in 10 Hz units).
bool freq_in_hf_range(const uint8_t* bcd4);
// One step up or down: up past 30 MHz to the bottom, down below 0.100.00 to between 29 and
// 30 MHz. 0, or -1 when the step never comes back into the range.
int freq_step_wrapped(uint8_t* bcd4, const uint8_t* step, int down);
