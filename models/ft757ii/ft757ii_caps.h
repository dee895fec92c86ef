// The FT-757GX/II's capabilities: its modes and HF.
#pragma once

#include "caps/radio_caps.h"

// The position is the mode index that is sent to the radio and kept in a record's mode byte, LSB 0
// to FM 5, so the order must not change.
inline constexpr ModeCaps FT757II_MODES[] = {
    {"LSB", "LSB", 2400, "SSB", "LSB", "LSB"}, {"USB", "USB", 2400, "SSB", "USB", "USB"},
    {"CWW", "CW", 2400, "CW", "", "CW"},       {"CWN", "CW", 500, "CW", "", "NCW"},
    {"AM", "AM", 6000, "AM", "", "AM"},        {"FM", "FM", 15000, "FM", "", "FM"},
};
// Entry 0 bounds typed frequencies and is the span that tuning steps wrap in.
inline constexpr FreqSpan FT757II_HF[] = {{100'000, 30'000'000}};
inline constexpr int FT757II_STEPS[] = {10};
inline constexpr RadioCaps FT757II_CAPS = {FT757II_MODES, true, FT757II_HF, FT757II_HF,
                                           FT757II_STEPS};
