/*
 * Parses the start options one by one into a StartState, which Ft980Sim::start later turns into
 * the status image. A refused value comes back as error text, an accepted one as an empty string.
 */
#include "sim/ft980_start.h"

#include "sim/start_parse.h"

namespace radiosim::ft980 {

bool start_option_known(std::string_view name) {
    // Each name here needs a branch in start_option_set, or its values are all refused.
    constexpr std::string_view NAMES[] = {"mode",     "band", "channel",   "ham-freq", "gen-freq",
                                          "vfo-mode", "mem",  "clarifier", "mem-tune", "cat"};
    return start_name_listed(NAMES, name);
}

std::string start_option_set(StartState& start, std::string_view name, std::string_view value) {
    // Stays false for a name without a branch, which then gets the error text.
    bool ok = false;
    if (name == "mode") {
        ok = start_choice_parse(value, "mem", "vfo", start.vfo);
    } else if (name == "band") {
        bool ham = false;
        // The second word, "ham", is the one that sets the flag.
        ok = start_choice_parse(value, "gen", "ham", ham);
        start.band = ham ? BAND_HAM : BAND_GEN;
    } else if (name == "channel") {
        ok = start_channel_parse(value, MEMORY_COUNT, start.channel);
    } else if (name == "ham-freq") {
        ok = start_freq_parse(value, start.ham_freq);
    } else if (name == "gen-freq") {
        ok = start_freq_parse(value, start.gen_freq);
    } else if (name == "vfo-mode") {
        ok = start_name_parse(value, MODE_NAMES, start.vfo_mode);
    } else if (name == "mem") {
        ok = start_memory_set(value, MODE_NAMES, start.memories);
    } else if (name == "clarifier") {
        ok = start_on_off_parse(value, start.clarifier);
    } else if (name == "mem-tune") {
        ok = start_on_off_parse(value, start.mem_tune);
    } else if (name == "cat") {
        // Assigned on every --cat, so a later one wins: "stuck" and then "on" leaves cat_stuck
        // false and cat true.
        start.cat_stuck = value == "stuck";
        ok = start.cat_stuck || start_on_off_parse(value, start.cat);
        // Stuck means off for good: block_answer lets no command through to switch CAT on, so it
        // must also start off.
        if (start.cat_stuck) start.cat = false;
    }
    return ok ? std::string() : start_value_error(name, value);
}

const char* const START_USAGE =
    "ft980 options:\n"
    "  --mode vfo|mem  --band ham|gen  --channel N (0..15)\n"
    "  --ham-freq MM.KKK.HH  --gen-freq MM.KKK.HH  --vfo-mode "
    "LSB|USB|CWW|CWN|AMW|AMN|FSK|FM\n"
    "  --mem K=MM.KKK.HH/MODE (repeatable)  --clarifier on|off  --mem-tune on|off\n"
    "  --cat on|off|stuck (stuck: off, and the CAT switch does nothing)\n";

}  // namespace radiosim::ft980
