// The FT-767GX's capabilities: its modes, HF, the bands of the three plug-in modules (module
// bits as the radio reports them: 4 the 6 m, 2 the 2 m, 1 the 70 cm module) and its tones.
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
// Each row's tone; a leading 'C' marks the radio's C tones, a second set of low tones.
inline constexpr ToneCaps FT767_TONES[] = {
    {"067.0", 670},  {"071.9", 719},  {"077.0", 770},  {"082.5", 825},  {"088.5", 885},
    {"094.8", 948},  {"100.0", 1000}, {"103.5", 1035}, {"107.2", 1072}, {"110.9", 1109},
    {"114.8", 1148}, {"118.8", 1188}, {"123.0", 1230}, {"127.3", 1273}, {"131.8", 1318},
    {"136.5", 1365}, {"141.3", 1413}, {"146.2", 1462}, {"151.4", 1514}, {"156.7", 1567},
    {"162.2", 1622}, {"167.9", 1679}, {"173.8", 1738}, {"179.9", 1799}, {"186.2", 1862},
    {"192.8", 1928}, {"203.5", 2035}, {"210.7", 2107}, {"218.1", 2181}, {"225.7", 2257},
    {"233.6", 2336}, {"241.8", 2418}, {"250.3", 2503}, {"C67.0", 670},  {"C71.9", 719},
    {"C74.7", 747},  {"C77.0", 770},  {"C79.7", 797},  {"C82.5", 825},  {"C85.4", 854},
    {"C88.5", 885},  {"C91.5", 915},
};
inline constexpr RadioCaps FT767_CAPS = {
    .modes = FT767_MODES,
    .mode_by_link = true,
    .rx = FT767_BANDS,
    .tx = FT767_BANDS,
    .steps_hz = FT767_STEPS,
    .tones = FT767_TONES,
};
