// The FT-747GX simulator's start state and start options.
#pragma once

#include "sim/ft747_layout.h"
#include "sim/two_vfo_start.h"

namespace radiosim::ft747 {

// Frequencies are in 10 Hz units: 1420000 is 14.200.00 MHz. Members not named here, such as
// memory_mode or channel, take their defaults. The position in .memories is the channel number, so
// inserting an entry renumbers those after it.
constexpr TwoVfoState<MEMORY_COUNT> START_STATE = {
    .vfos = {{{1420000, MODE_USB}, {705000, MODE_LSB}}},
    // Channels 0..9 on the ham bands, 10..19 mostly broadcast and CW.
    .memories = {{
        {185000, MODE_LSB},  {375000, MODE_LSB},  {705000, MODE_LSB},  {1012000, MODE_CWN},
        {1420000, MODE_USB}, {1810000, MODE_USB}, {2130000, MODE_USB}, {2495000, MODE_USB},
        {2850000, MODE_USB}, {2960000, MODE_FMN}, {50000, MODE_AMW},   {500000, MODE_AMN},
        {950000, MODE_AMW},  {1500000, MODE_AMW}, {1407000, MODE_CWW}, {2700000, MODE_FMW},
        {600000, MODE_AMW},  {1170000, MODE_AMN}, {2106000, MODE_CWN}, {2800000, MODE_CWW},
    }},
};

// No coverage option appears in the usage text, in line with coverage being false. The channel
// range there has to follow MEMORY_COUNT.
constexpr TwoVfoOptions START_OPTIONS = {
    .mode_names = MODE_NAMES,
    .coverage = false,
    .usage =
        "ft747 options:\n"
        "  --mode vfo|mem  --vfo a|b  --channel N (0..19)\n"
        "  --vfo-a-freq MM.KKK.HH  --vfo-b-freq MM.KKK.HH\n"
        "  --vfo-a-mode MODE  --vfo-b-mode MODE  (MODE: LSB|USB|CWW|CWN|AMW|AMN|FMW|FMN)\n"
        "  --mem K=MM.KKK.HH/MODE (repeatable)  --clarifier on|off  --split on|off\n",
};

}  // namespace radiosim::ft747
