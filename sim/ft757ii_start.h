// The FT-757GX/II simulator's start state and start options.
#pragma once

#include "sim/ft757ii_layout.h"
#include "sim/two_vfo_start.h"

namespace radiosim::ft757ii {

constexpr TwoVfoState<MEMORY_COUNT> START_STATE = {
    .vfos = {{{1420000, MODE_USB}, {705000, MODE_LSB}}},
    // Every mode once or more, no channel on a start VFO frequency.
    .memories = {{
        {185000, MODE_LSB},
        {375000, MODE_LSB},
        {704000, MODE_CWN},
        {1012000, MODE_CWW},
        {1425000, MODE_USB},
        {1810000, MODE_USB},
        {2130000, MODE_USB},
        {500000, MODE_AM},
        {2850000, MODE_USB},
        {2960000, MODE_FM},
    }},
};

constexpr TwoVfoOptions START_OPTIONS = {
    .mode_names = MODE_NAMES,
    .coverage = true,
    .usage =
        "ft757ii options:\n"
        "  --mode vfo|mem  --vfo a|b  --channel N (0..9)\n"
        "  --vfo-a-freq MM.KKK.HH  --vfo-b-freq MM.KKK.HH\n"
        "  --vfo-a-mode MODE  --vfo-b-mode MODE  (MODE: LSB|USB|CWW|CWN|AM|FM)\n"
        "  --mem K=MM.KKK.HH/MODE (repeatable)  --clarifier on|off  --split on|off\n"
        "  --coverage ham|gen\n",
};

}  // namespace radiosim::ft757ii
