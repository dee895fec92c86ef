// The FT-747GX's capabilities: its modes, each wide and narrow, and HF.
#pragma once

#include "caps/radio_caps.h"

// The position is the mode index: entry 3, CWN, goes with FT747_MODE_CODES[3], 0x84, so both
// tables must keep one order.
inline constexpr ModeCaps FT747_MODES[] = {
    {"LSB", "LSB", 2400, "SSB", "LSB", "LSB"}, {"USB", "USB", 2400, "SSB", "USB", "USB"},
    {"CWW", "CW", 2400, "CW", "", "CW"},       {"CWN", "CW", 500, "CW", "", "NCW"},
    {"AMW", "AM", 6000, "AM", "", "AM"},       {"AMN", "AM", 3000, "AM", "", "NAM"},
    {"FMW", "FM", 15000, "FM", "", "FM"},      {"FMN", "FM", 9000, "FM", "", "NFM"},
};
// In Hz; frequency entry and step-tune both use the first span.
inline constexpr FreqSpan FT747_HF[] = {{100'000, 30'000'000}};
inline constexpr int FT747_STEPS[] = {10};
inline constexpr RadioCaps FT747_CAPS = {FT747_MODES, true, FT747_HF, FT747_HF, FT747_STEPS};
