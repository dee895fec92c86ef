/*
 * Matches FT-747GX start options by name and writes their values into a RadioState.
 */
#include "sim/ft747_start.h"

#include "sim/start_parse.h"

namespace radiosim::ft747 {

bool start_option_known(std::string_view name) {
    // Keep in step with the branches of start_option_set: a name listed here without a branch
    // there ends in a value error.
    constexpr std::string_view NAMES[] = {"mode",       "vfo",        "channel",    "vfo-a-freq",
                                          "vfo-b-freq", "vfo-a-mode", "vfo-b-mode", "mem",
                                          "clarifier",  "split"};
    return start_name_listed(NAMES, name);
}

std::string start_option_set(RadioState& start, std::string_view name, std::string_view value) {
    // Stays false for a name that no branch takes, so that name is reported like a bad value.
    bool ok = false;
    if (name == "mode") {
        ok = start_choice_parse(value, "vfo", "mem", start.memory_mode);
    } else if (name == "vfo") {
        ok = start_choice_parse(value, "a", "b", start.vfo_b);
    } else if (name == "channel") {
        ok = start_channel_parse(value, MEMORY_COUNT, start.channel);
    } else if (name == "vfo-a-freq" || name == "vfo-b-freq") {
        // The comparison serves as the index: false is 0 for VFO-A, true is 1 for VFO-B.
        ok = start_freq_parse(value, start.vfos[name == "vfo-b-freq"].freq);
    } else if (name == "vfo-a-mode" || name == "vfo-b-mode") {
        ok = start_name_parse(value, MODE_NAMES, start.vfos[name == "vfo-b-mode"].mode);
    } else if (name == "mem") {
        // Gets the whole array because the channel number is part of the value, as in
        // 3=7.050.00/LSB.
        ok = start_memory_set(value, MODE_NAMES, start.memories);
    } else if (name == "clarifier") {
        ok = start_on_off_parse(value, start.clarifier);
    } else if (name == "split") {
        ok = start_on_off_parse(value, start.split);
    }
    // An empty string means success.
    return ok ? std::string() : start_value_error(name, value);
}

// The channel range and mode list are typed out, so they must follow MEMORY_COUNT and MODE_NAMES.
const char* const START_USAGE =
    "ft747 options:\n"
    "  --mode vfo|mem  --vfo a|b  --channel N (0..19)\n"
    "  --vfo-a-freq MM.KKK.HH  --vfo-b-freq MM.KKK.HH\n"
    "  --vfo-a-mode MODE  --vfo-b-mode MODE  (MODE: LSB|USB|CWW|CWN|AMW|AMN|FMW|FMN)\n"
    "  --mem K=MM.KKK.HH/MODE (repeatable)  --clarifier on|off  --split on|off\n";

}  // namespace radiosim::ft747
