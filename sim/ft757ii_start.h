// The FT-757GX/II simulator's radio state, its start values and the options that set them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/ft757ii_layout.h"

namespace radiosim::ft757ii {

struct Channel {
    std::uint32_t freq;  // 10 Hz units
    std::uint8_t mode;   // mode index
};

// Channels before any option: every mode once or more, none on a start VFO frequency.
constexpr std::array<Channel, MEMORY_COUNT> MEMORY_DEFAULTS = {{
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
}};

struct RadioState {
    std::array<Channel, VFO_COUNT> vfos = {{{1420000, MODE_USB}, {705000, MODE_LSB}}};
    std::array<Channel, MEMORY_COUNT> memories = MEMORY_DEFAULTS;
    int channel = 0;
    bool memory_mode = false;
    bool vfo_b = false;
    bool split = false;
    bool clarifier = false;
    bool coverage_gen = false;
    std::uint32_t clarifier_freq = 0;  // the receive frequency while the clarifier is on
};

bool start_option_known(std::string_view name);
// Returns an empty string when value was taken, else the error text.
std::string start_option_set(RadioState& start, std::string_view name, std::string_view value);
extern const char* const START_USAGE;

}  // namespace radiosim::ft757ii
