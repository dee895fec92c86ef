// The FT-767GX's capabilities: its modes, HF, and the bands of the three plug-in modules
// (module bits as the radio reports them: 4 the 6 m, 2 the 2 m, 1 the 70 cm module).
#pragma once

#include "caps/radio_caps.h"

inline constexpr ModeCaps FT767_MODES[] = {
    {"LSB", "LSB", 2400, "SSB", "LSB", "LSB"}, {"USB", "USB", 2400, "SSB", "USB", "USB"},
    {"CW", "CW", 2400, "CW", "", "CW"},        {"AM", "AM", 6000, "AM", "", "AM"},
    {"FM", "FM", 15000, "FM", "", "FM"},       {"FSK", "RTTY", 2400, "RTTY", "", "RTTY"},
};
inline constexpr unsigned FT767_MODULE_6M = 4, FT767_MODULE_2M = 2, FT767_MODULE_70CM = 1;
inline constexpr FreqSpan FT767_BANDS[] = {
    {100'000, 30'000'000},
    {50'000'000, 54'000'000, FT767_MODULE_6M},
    {144'000'000, 148'000'000, FT767_MODULE_2M},
    {430'000'000, 450'000'000, FT767_MODULE_70CM},
};
inline constexpr int FT767_STEPS[] = {10};
inline constexpr RadioCaps FT767_CAPS = {FT767_MODES, true, FT767_BANDS, FT767_BANDS,
                                         FT767_STEPS};
