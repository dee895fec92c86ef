/*
 * Gathers the start options into a StartState and builds the RadioState from it. start_option_set
 * parses one option at a time and reports a refused value as text; start_radio runs after the
 * options are in. A default that hangs on another option, such as channel 9 on the 2 m module, is
 * settled only in start_radio, so --mem and --modules can come in either order.
 */
#include "sim/ft767_start.h"

#include "sim/freq.h"
#include "sim/start_parse.h"

namespace radiosim::ft767 {

namespace {

// A frequency the radio shows with some module: the start frequencies are not held against
// --modules.
bool start_freq_read(std::string_view value, std::uint32_t& freq) {
    // The parse must come first, since freq_tunable tests the value it stored. With MODULES_ANY,
    // 44500000 (445 MHz) passes even though the default modules lack that band.
    return freq_parse(value, freq) && freq_tunable(freq, MODULES_ANY);
}

// "K=DDD.DDD.DD/MODE" or "K=DDD.DDD.DD/MODE/TONE"; the tone defaults to the first.
bool start_memory_read(std::string_view value, StartState& start) {
    // For "3=014.250.00/USB/088.5", eq is 1 and slash is 12, so the frequency is the 10 characters
    // from 2 on, and mode starts out as "USB/088.5".
    std::size_t eq = value.find('='), slash = value.find('/');
    // An '=' behind the slash must be refused here, or the length slash - eq - 1 below would wrap
    // around.
    if (eq == std::string_view::npos || slash == std::string_view::npos || eq > slash) return false;
    std::string_view mode = value.substr(slash + 1);
    // Without a tone this is npos, and substr(0, npos) then takes the whole rest as the mode.
    std::size_t tone_slash = mode.find('/');
    int k = 0;
    // Parsed into a local record, so a value refused halfway leaves the channel in start as it
    // was.
    Record record{0, TONE_067_0, 0};
    if (!start_channel_parse(value.substr(0, eq), MEMORY_COUNT, k) ||
        !start_freq_read(value.substr(eq + 1, slash - eq - 1), record.freq) ||
        !start_name_parse(mode.substr(0, tone_slash), MODE_NAMES, record.mode) ||
        (tone_slash != std::string_view::npos &&
         !start_name_parse(mode.substr(tone_slash + 1), TONE_NAMES, record.tone))) {
        return false;
    }
    // A second --mem for the same channel replaces the first.
    start.memories[k] = record;
    return true;
}

}  // namespace

RadioState start_radio(const StartState& start) {
    RadioState radio{};
    radio.vfos = start.vfos;
    for (int k = 0; k < MEMORY_COUNT; ++k) {
        // A channel given by --mem wins over both defaults. Without one, channel 9 holds 14550000
        // with the 2 m module in and 2960000 without it.
        bool two_m = k == TWO_M_CHANNEL && (start.modules & MODULE_2M);
        radio.memories[k] = start.memories[k].value_or(two_m ? TWO_M_MEMORY : MEMORY_DEFAULTS[k]);
    }
    // Filled even with the clarifier off, because the status image carries this record either way.
    radio.clarifier = start.vfos[start.vfo_b];
    radio.channel = start.channel;
    radio.cat = start.cat;
    radio.memory_mode = start.memory_mode;
    radio.vfo_b = start.vfo_b;
    radio.split = start.split;
    radio.clarifier_on = start.clarifier;
    radio.coverage_gen = start.coverage_gen;
    return radio;
}

bool start_option_known(std::string_view name) {
    // Keep in step with the branches of start_option_set: a name listed here without a branch
    // there ends in the error text for every value.
    constexpr std::string_view NAMES[] = {"mode",       "vfo",        "channel",    "cat",
                                          "vfo-a-freq", "vfo-b-freq", "vfo-a-mode", "vfo-b-mode",
                                          "vfo-a-tone", "vfo-b-tone", "mem",        "clarifier",
                                          "split",      "coverage",   "modules"};
    return start_name_listed(NAMES, name);
}

std::string start_option_set(StartState& start, std::string_view name, std::string_view value) {
    bool ok = false;
    if (name == "mode") {
        ok = start_choice_parse(value, "vfo", "mem", start.memory_mode);
    } else if (name == "vfo") {
        ok = start_choice_parse(value, "a", "b", start.vfo_b);
    } else if (name == "channel") {
        ok = start_channel_parse(value, MEMORY_COUNT, start.channel);
    } else if (name == "cat") {
        ok = start_on_off_parse(value, start.cat);
    } else if (name == "vfo-a-freq" || name == "vfo-b-freq") {
        // The comparison serves as the index: false is 0 for VFO-A, true is 1 for VFO-B.
        ok = start_freq_read(value, start.vfos[name == "vfo-b-freq"].freq);
    } else if (name == "vfo-a-mode" || name == "vfo-b-mode") {
        ok = start_name_parse(value, MODE_NAMES, start.vfos[name == "vfo-b-mode"].mode);
    } else if (name == "vfo-a-tone" || name == "vfo-b-tone") {
        ok = start_name_parse(value, TONE_NAMES, start.vfos[name == "vfo-b-tone"].tone);
    } else if (name == "mem") {
        ok = start_memory_read(value, start);
    } else if (name == "clarifier") {
        ok = start_on_off_parse(value, start.clarifier);
    } else if (name == "split") {
        ok = start_on_off_parse(value, start.split);
    } else if (name == "coverage") {
        ok = start_choice_parse(value, "ham", "gen", start.coverage_gen);
    } else if (name == "modules") {
        ok = modules_parse(value, start.modules);
    }
    return ok ? std::string() : start_value_error(name, value);
}

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise be local to this file.
const char* const START_USAGE =
    "ft767 options:\n"
    "  --mode vfo|mem  --vfo a|b  --channel N (0..9)  --cat on|off\n"
    "  --vfo-a-freq DDD.DDD.DD  --vfo-b-freq DDD.DDD.DD\n"
    "  --vfo-a-mode MODE  --vfo-b-mode MODE  (MODE: LSB|USB|CW|AM|FM|FSK)\n"
    "  --vfo-a-tone TONE  --vfo-b-tone TONE  (TONE: 067.0 .. 250.3, C67.0 .. C91.5)\n"
    "  --mem K=DDD.DDD.DD/MODE[/TONE] (repeatable)  --clarifier on|off  --split on|off\n"
    "  --coverage ham|gen  --modules none|LIST (LIST: 6m,2m,70cm or 70cm-445)\n";

}  // namespace radiosim::ft767
