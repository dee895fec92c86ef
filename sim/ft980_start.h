// The FT-980 simulator's start state and the command-line options that set it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/ft980_layout.h"

namespace radiosim::ft980 {

struct Channel {
    std::uint32_t freq;
    std::uint8_t mode;
};

// Channels as the radio holds them before any option: one or two on each ham band, the rest on
// general coverage.
constexpr std::array<Channel, MEMORY_COUNT> MEMORY_DEFAULTS = {{
    {185000, MODE_LSB},
    {375000, MODE_LSB},
    {705000, MODE_LSB},
    {1012000, MODE_CWN},
    {1420000, MODE_USB},
    {1810000, MODE_USB},
    {2130000, MODE_USB},
    {2495000, MODE_USB},
    {2850000, MODE_USB},
    {2960000, MODE_FM},
    {50000, MODE_AMW},
    {500000, MODE_AMN},
    {950000, MODE_AMW},
    {1500000, MODE_AMW},
    {1200000, MODE_FSK},
    {2700000, MODE_FM},
}};

struct StartState {
    bool vfo = true;
    std::uint8_t band = BAND_HAM;
    int channel = 0;
    std::uint32_t ham_freq = 1420000;
    std::uint32_t gen_freq = 500000;
    std::uint8_t vfo_mode = MODE_USB;
    std::array<Channel, MEMORY_COUNT> memories = MEMORY_DEFAULTS;
    bool clarifier = false;
    bool mem_tune = false;
    bool cat = false;
    bool cat_stuck = false;  // the CAT stays off: the switch is answered but has no effect
};

bool start_option_known(std::string_view name);
// Returns an empty string when value was taken, else the error text.
std::string start_option_set(StartState& start, std::string_view name, std::string_view value);
extern const char* const START_USAGE;

}  // namespace radiosim::ft980
