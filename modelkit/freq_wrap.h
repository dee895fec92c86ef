// The HF ranges of radios that tune up to 30.000.00 MHz, and a tune step that wraps around one.
#pragma once

#include <cstdint>

// Frequencies as 4 packed-BCD bytes in 10 Hz units: low inclusive, high exclusive.
struct FreqRange {
    uint8_t low[4], high[4];
};
constexpr FreqRange HF_RANGE = {{0x00, 0x01, 0x00, 0x00}, {0x03, 0x00, 0x00, 0x00}};  // from 0.1

bool freq_in_range(const uint8_t* bcd4, const FreqRange& range = HF_RANGE);
// A frequency text that reads and lies in the range.
bool freq_text_in_range(const char* text, const FreqRange& range = HF_RANGE);
// One step up or down: up past 30 MHz to the bottom, down below the range to between 29 and
// 30 MHz. 0, or -1 when the step never comes back into the range.
int freq_step_wrapped(uint8_t* bcd4, const uint8_t* step, int down,
                      const FreqRange& range = HF_RANGE);
