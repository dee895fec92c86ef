#include "sim/ft980_start.h"

#include "sim/freq.h"

namespace radiosim::ft980 {

namespace {

bool on_off_parse(std::string_view value, bool& on) {
    on = value == "on";
    return on || value == "off";
}

bool mode_parse(std::string_view value, std::uint8_t& mode) {
    for (std::uint8_t i = 0; i < std::size(MODE_NAMES); ++i) {
        if (value == MODE_NAMES[i]) {
            mode = i;
            return true;
        }
    }
    return false;
}

bool channel_parse(std::string_view value, int& channel) {
    if (value.empty() || value.size() > 2) return false;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n >= MEMORY_COUNT) return false;
    channel = n;
    return true;
}

bool radio_freq_parse(std::string_view value, std::uint32_t& freq) {
    return freq_parse(value, freq) && freq_in_range(freq);
}

}  // namespace

bool start_option_known(std::string_view name) {
    constexpr std::string_view NAMES[] = {"mode",     "band", "channel",   "ham-freq", "gen-freq",
                                          "vfo-mode", "mem",  "clarifier", "mem-tune", "cat"};
    for (std::string_view n : NAMES) {
        if (n == name) return true;
    }
    return false;
}

std::string start_option_set(StartState& start, std::string_view name, std::string_view value) {
    bool ok = false;
    if (name == "mode") {
        ok = value == "vfo" || value == "mem";
        start.vfo = value == "vfo";
    } else if (name == "band") {
        ok = value == "ham" || value == "gen";
        start.band = value == "ham" ? BAND_HAM : BAND_GEN;
    } else if (name == "channel") {
        ok = channel_parse(value, start.channel);
    } else if (name == "ham-freq") {
        ok = radio_freq_parse(value, start.ham_freq);
    } else if (name == "gen-freq") {
        ok = radio_freq_parse(value, start.gen_freq);
    } else if (name == "vfo-mode") {
        ok = mode_parse(value, start.vfo_mode);
    } else if (name == "mem") {
        std::size_t eq = value.find('='), slash = value.find('/');
        int k = 0;
        Channel ch{};
        ok = eq != std::string_view::npos && slash != std::string_view::npos && eq < slash &&
             channel_parse(value.substr(0, eq), k) &&
             radio_freq_parse(value.substr(eq + 1, slash - eq - 1), ch.freq) &&
             mode_parse(value.substr(slash + 1), ch.mode);
        if (ok) start.memories[k] = ch;
    } else if (name == "clarifier") {
        ok = on_off_parse(value, start.clarifier);
    } else if (name == "mem-tune") {
        ok = on_off_parse(value, start.mem_tune);
    } else if (name == "cat") {
        start.cat_stuck = value == "stuck";
        ok = start.cat_stuck || on_off_parse(value, start.cat);
        if (start.cat_stuck) start.cat = false;
    }
    if (ok) return {};
    return "--" + std::string(name) + ": bad value '" + std::string(value) + "'";
}

const char* const START_USAGE =
    "ft980 options:\n"
    "  --mode vfo|mem  --band ham|gen  --channel N (0..15)\n"
    "  --ham-freq MM.KKK.HH  --gen-freq MM.KKK.HH  --vfo-mode "
    "LSB|USB|CWW|CWN|AMW|AMN|FSK|FM\n"
    "  --mem K=MM.KKK.HH/MODE (repeatable)  --clarifier on|off  --mem-tune on|off\n"
    "  --cat on|off|stuck (stuck: off, and the CAT switch does nothing)\n";

}  // namespace radiosim::ft980
