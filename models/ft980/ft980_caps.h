// The FT-980's capabilities: its modes, HF reception, the amateur bands it transmits on.
#pragma once

#include "caps/radio_caps.h"

inline constexpr ModeCaps FT980_MODES[] = {
    {"LSB", "LSB", 2400, "SSB", "LSB", "LSB"}, {"USB", "USB", 2400, "SSB", "USB", "USB"},
    {"CWW", "CW", 2400, "CW", "", "CW"},       {"CWN", "CW", 500, "CW", "", "NCW"},
    {"AMW", "AM", 6000, "AM", "", "AM"},       {"AMN", "AM", 3000, "AM", "", "NAM"},
    {"FSK", "RTTY", 2400, "RTTY", "", "RTTY"}, {"FM", "FM", 15000, "FM", "", "FM"},
};
inline constexpr FreqSpan FT980_RX[] = {{100'000, 30'000'000}};
// The amateur bands of the HAM VFO; 10 m in four parts, as the radio's band keys have it.
inline constexpr FreqSpan FT980_TX[] = {
    {1'500'000, 2'000'000},   {3'500'000, 4'000'000},   {7'000'000, 7'500'000},
    {10'000'000, 10'500'000}, {14'000'000, 14'500'000}, {18'000'000, 18'500'000},
    {21'000'000, 21'500'000}, {24'500'000, 25'000'000}, {28'000'000, 28'500'000},
    {28'500'000, 29'000'000}, {29'000'000, 29'500'000}, {29'500'000, 30'000'000},
};
inline constexpr int FT980_STEPS[] = {10};
inline constexpr RadioCaps FT980_CAPS = {FT980_MODES, true, FT980_RX, FT980_TX, FT980_STEPS};
