/*
 * Matches FT-757GX/II start options by name and writes their values into a RadioState, coverage
 * included.
 */
#include "sim/ft757ii_start.h"

#include "sim/start_parse.h"

namespace radiosim::ft757ii {

bool start_option_known(std::string_view name) {
    // A new option needs its name here and a branch in start_option_set; without the branch it
    // ends in a value error.
    constexpr std::string_view NAMES[] = {"mode",       "vfo",        "channel",    "vfo-a-freq",
                                          "vfo-b-freq", "vfo-a-mode", "vfo-b-mode", "mem",
                                          "clarifier",  "split",      "coverage"};
    return start_name_listed(NAMES, name);
}

std::string start_option_set(RadioState& start, std::string_view name, std::string_view value) {
    // Remains false when no branch takes the name, which then gives the same error as a bad value.
    bool ok = false;
    if (name == "mode") {
        ok = start_choice_parse(value, "vfo", "mem", start.memory_mode);
    } else if (name == "vfo") {
        ok = start_choice_parse(value, "a", "b", start.vfo_b);
    } else if (name == "channel") {
        ok = start_channel_parse(value, MEMORY_COUNT, start.channel);
    } else if (name == "vfo-a-freq" || name == "vfo-b-freq") {
        // The comparison is the index: "vfo-b-freq" gives 1, VFO-B, and "vfo-a-freq" gives 0,
        // VFO-A.
        ok = start_freq_parse(value, start.vfos[name == "vfo-b-freq"].freq);
    } else if (name == "vfo-a-mode" || name == "vfo-b-mode") {
        ok = start_name_parse(value, MODE_NAMES, start.vfos[name == "vfo-b-mode"].mode);
    } else if (name == "mem") {
        // The value names its own channel, as in 3=7.050.00/CWN, so the whole array is passed.
        ok = start_memory_set(value, MODE_NAMES, start.memories);
    } else if (name == "clarifier") {
        ok = start_on_off_parse(value, start.clarifier);
    } else if (name == "split") {
        ok = start_on_off_parse(value, start.split);
    } else if (name == "coverage") {
        // As with the other two-word options, the second word is the one that the flag stands for.
        ok = start_choice_parse(value, "ham", "gen", start.coverage_gen);
    }
    // The caller tells success by the empty string.
    return ok ? std::string() : start_value_error(name, value);
}

// Channel range and modes are written out by hand and must follow MEMORY_COUNT and MODE_NAMES.
const char* const START_USAGE =
    "ft757ii options:\n"
    "  --mode vfo|mem  --vfo a|b  --channel N (0..9)\n"
    "  --vfo-a-freq MM.KKK.HH  --vfo-b-freq MM.KKK.HH\n"
    "  --vfo-a-mode MODE  --vfo-b-mode MODE  (MODE: LSB|USB|CWW|CWN|AM|FM)\n"
    "  --mem K=MM.KKK.HH/MODE (repeatable)  --clarifier on|off  --split on|off\n"
    "  --coverage ham|gen\n";

}  // namespace radiosim::ft757ii
