// The FT-757GX's capabilities: it neither takes nor tells a mode over the link, so its modes
// are those the log names; HF from 500 kHz.
#pragma once

#include "caps/radio_caps.h"

inline constexpr ModeCaps FT757_MODES[] = {
    {"LSB", "LSB", 2400, "SSB", "LSB", "LSB"}, {"USB", "USB", 2400, "SSB", "USB", "USB"},
    {"CWW", "CW", 2400, "CW", "", "CW"},       {"CWN", "CW", 500, "CW", "", "NCW"},
    {"AM", "AM", 6000, "AM", "", "AM"},        {"FM", "FM", 15000, "FM", "", "FM"},
};
inline constexpr FreqSpan FT757_HF[] = {{500'000, 30'000'000}};
inline constexpr int FT757_STEPS[] = {10};
inline constexpr RadioCaps FT757_CAPS = {FT757_MODES, false, FT757_HF, FT757_HF, FT757_STEPS};
