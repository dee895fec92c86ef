// The start state of the simulated radios with two VFOs and a row of memory channels, and the
// start options they share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/start_parse.h"

namespace radiosim {

constexpr int VFO_COUNT = 2;

struct TwoVfoChannel {
    std::uint32_t freq;  // 10 Hz units
    std::uint8_t mode;   // mode index
};

template <std::size_t MEMORY_COUNT>
struct TwoVfoState {
    std::array<TwoVfoChannel, VFO_COUNT> vfos;  // VFO-A, then VFO-B
    std::array<TwoVfoChannel, MEMORY_COUNT> memories;
    int channel = 0;
    bool memory_mode = false;
    bool vfo_b = false;
    bool split = false;
    bool clarifier = false;
    bool coverage_gen = false;         // general coverage, on the radios with the coverage option
    std::uint32_t clarifier_freq = 0;  // the receive frequency while the clarifier is on
};

// What sets one radio's start options apart.
struct TwoVfoOptions {
    NameList mode_names;
    bool coverage;  // takes --coverage ham|gen
    const char* usage;
};

bool two_vfo_option_known(const TwoVfoOptions& options, std::string_view name);

// Returns an empty string when value was taken, else the error text.
template <std::size_t MEMORY_COUNT>
std::string two_vfo_option_set(const TwoVfoOptions& options, TwoVfoState<MEMORY_COUNT>& start,
                               std::string_view name, std::string_view value) {
    bool ok = false;
    if (name == "mode") {
        ok = start_choice_parse(value, "vfo", "mem", start.memory_mode);
    } else if (name == "vfo") {
        ok = start_choice_parse(value, "a", "b", start.vfo_b);
    } else if (name == "channel") {
        ok = start_channel_parse(value, static_cast<int>(MEMORY_COUNT), start.channel);
    } else if (name == "vfo-a-freq" || name == "vfo-b-freq") {
        ok = start_freq_parse(value, start.vfos[name == "vfo-b-freq"].freq);
    } else if (name == "vfo-a-mode" || name == "vfo-b-mode") {
        ok = start_name_parse(value, options.mode_names, start.vfos[name == "vfo-b-mode"].mode);
    } else if (name == "mem") {
        ok = start_memory_set(value, options.mode_names, start.memories);
    } else if (name == "clarifier") {
        ok = start_on_off_parse(value, start.clarifier);
    } else if (name == "split") {
        ok = start_on_off_parse(value, start.split);
    } else if (name == "coverage" && options.coverage) {
        ok = start_choice_parse(value, "ham", "gen", start.coverage_gen);
    }
    return ok ? std::string() : start_value_error(name, value);
}

}  // namespace radiosim
