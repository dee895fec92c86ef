// The mode names of every radio's log as ADIF modes and submodes.
#pragma once

#include <string_view>

struct AdifMode {
    const char* name;     // as the log writes it
    const char* mode;     // ADIF MODE
    const char* submode;  // ADIF SUBMODE, "" for none
};

// LSB and USB are SSB with that submode; CW, CWW and CWN are CW; AM, AMW and AMN are AM; FM,
// FMW and FMN are FM; FSK is RTTY. nullptr for a name not among them.
const AdifMode* adif_mode_of(std::string_view name);
