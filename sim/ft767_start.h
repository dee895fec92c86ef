// The FT-767GX simulator's radio state, its start state and the start options that set it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sim/ft767_layout.h"
#include "sim/ft767_modules.h"

namespace radiosim::ft767 {

struct Record {
    std::uint32_t freq;  // 10 Hz units
    std::uint8_t tone;   // tone index
    std::uint8_t mode;   // mode code
};

struct RadioState {
    std::array<Record, 2> vfos;  // VFO-A, then VFO-B
    std::array<Record, MEMORY_COUNT> memories;
    Record clarifier;
    int channel;
    bool cat, memory_mode, vfo_b, split, clarifier_on, coverage_gen;
};

// Channels as the radio holds them before any option, each mode at least once; channel
// TWO_M_CHANNEL holds TWO_M_MEMORY instead when the 2 m module is in.
constexpr std::array<Record, MEMORY_COUNT> MEMORY_DEFAULTS = {{
    {185000, TONE_067_0, MODE_LSB},
    {375000, TONE_067_0, MODE_LSB},
    {704000, TONE_067_0, MODE_CW},
    {1012000, TONE_067_0, MODE_CW},
    {1425000, TONE_067_0, MODE_USB},
    {1810000, TONE_067_0, MODE_USB},
    {2130000, TONE_067_0, MODE_USB},
    {500000, TONE_067_0, MODE_AM},
    {2808000, TONE_067_0, MODE_FSK},
    {2960000, TONE_100_0, MODE_FM},
}};
constexpr int TWO_M_CHANNEL = 9;
constexpr Record TWO_M_MEMORY = {14550000, TONE_100_0, MODE_FM};

struct StartState {
    std::array<Record, 2> vfos = {
        {{1420000, TONE_088_5, MODE_USB}, {705000, TONE_123_0, MODE_LSB}}};
    std::array<std::optional<Record>, MEMORY_COUNT> memories;  // the channels given by --mem
    int channel = 0;
    bool cat = false;
    bool memory_mode = false;
    bool vfo_b = false;
    bool split = false;
    bool clarifier = false;
    bool coverage_gen = false;
    ModuleSet modules = MODULES_DEFAULT;
};

// The radio as the start state has it: the clarifier record on the VFO in use.
RadioState start_radio(const StartState& start);

bool start_option_known(std::string_view name);
// Returns an empty string when value was taken, else the error text.
std::string start_option_set(StartState& start, std::string_view name, std::string_view value);
extern const char* const START_USAGE;

}  // namespace radiosim::ft767
