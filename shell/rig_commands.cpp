#include "shell/rig_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "cat/radio_driver.h"
#include "frames/frames.h"
#include "panel/menu.h"
#include "platform/console.h"
#include "radio/frame_state.h"
#include "radio/model.h"
#include "radio/status_frame.h"

namespace {

// The protocol's error numbers.
constexpr int RIG_OK = 0, RIG_EINVAL = -1, RIG_EIO = -6, RIG_ERJCTED = -9, RIG_ENAVAIL = -11;

// The image is read again only when it is older than this many times the last read took, and
// never more often than every MIN_REFRESH_MS: the operator's commands keep most of the link.
constexpr int64_t MIN_REFRESH_MS = 2000;
constexpr int REFRESH_SHARE = 4;
int64_t refreshed_at = -1, refresh_cost_ms = 0;

// While the operator edits the frames the image is served as it is.
void image_refresh_if_stale() {
    if (frames_editing) return;
    const int64_t now = console().now_ms();
    const int64_t fresh_ms = std::max(MIN_REFRESH_MS, REFRESH_SHARE * refresh_cost_ms);
    if (refreshed_at >= 0 && now - refreshed_at < fresh_ms) return;
    RadioDriver& radio = radio_driver();
    CatFailuresQuiet quiet;
    radio.hook_before_write();
    radio.read_status();
    radio.hook_after_write();
    refreshed_at = console().now_ms();
    refresh_cost_ms = refreshed_at - now;
    refresh_from_image();
    redraw_frames();
}

// A model mode name in the protocol's terms: its name and passband in Hz.
struct RigMode {
    const char* name;
    int passband;
};

bool mode_of(const char* model_name, RigMode& mode) {
    static constexpr struct {
        const char* model;
        RigMode rig;
    } TABLE[] = {{"LSB", {"LSB", 2400}}, {"USB", {"USB", 2400}}, {"CW", {"CW", 2400}},
                 {"CWW", {"CW", 2400}},  {"CWN", {"CW", 500}},   {"AM", {"AM", 6000}},
                 {"AMW", {"AM", 6000}},  {"AMN", {"AM", 3000}},  {"FM", {"FM", 15000}},
                 {"FMW", {"FM", 15000}}, {"FMN", {"FM", 9000}},  {"FSK", {"RTTY", 2400}}};
    for (const auto& entry : TABLE)
        if (std::strcmp(entry.model, model_name) == 0) {
            mode = entry.rig;
            return true;
        }
    return false;
}

const char* const* model_modes() {
    return frame_model().mode_menu->items;
}

// "MM.KKK.HH" or "DDD.DDD.DD" in Hz.
long long hz_of(const char* text) {
    long long mhz = 0, khz = 0, tens = 0;
    if (std::sscanf(text, "%lld.%lld.%lld", &mhz, &khz, &tens) != 3) return -1;
    return mhz * 1000000 + khz * 1000 + tens * 10;
}

std::string rprt(int code) {
    return "RPRT " + std::to_string(code) + "\n";
}

struct Args {
    std::vector<std::string> words;
    const std::string& at(size_t i) const {
        static const std::string NONE;
        return i < words.size() ? words[i] : NONE;
    }
};

// A get's values by name, or the error.
struct Result {
    int code = RIG_OK;
    std::vector<std::pair<std::string, std::string>> values;
};

Result get_freq(const Args&) {
    image_refresh_if_stale();
    RadioDriver& radio = radio_driver();
    const long long hz = hz_of(radio.freq_text(radio.slots.display).text);
    if (hz < 0) return {RIG_EIO, {}};
    return {RIG_OK, {{"Frequency", std::to_string(hz)}}};
}

// Work on the radio the way the screens do it, the frames redrawn after; a link failure is the
// client's error, not a box on the operator's screen.
// While the operator edits the frames a client's set is refused: it would overwrite the edits.
template <typename Work>
int radio_work(Work work) {
    if (frames_editing) return RIG_ERJCTED;
    RadioDriver& radio = radio_driver();
    CatFailuresQuiet quiet;
    radio.hook_before_write();
    const int done = work(radio);
    radio.hook_after_write();
    refresh_from_image();
    redraw_frames();
    if (quiet.failed()) return RIG_EIO;
    return done == RADIO_DONE ? RIG_OK : RIG_EINVAL;
}

Result set_freq(const Args& args) {
    char* end = nullptr;
    const double hz = std::strtod(args.at(0).c_str(), &end);
    if (args.at(0).empty() || *end != '\0' || !(hz >= 0 && hz < 1e9)) return {RIG_EINVAL, {}};
    const long long tens = std::llround(hz / 10);
    char text[32];
    std::snprintf(text, sizeof text, "%03lld.%03lld.%02lld", tens / 100000 % 1000,
                  tens / 100 % 1000, tens % 100);
    return {radio_work([&](RadioDriver& radio) { return radio.set_freq_text(text); }), {}};
}

Result get_mode(const Args&) {
    image_refresh_if_stale();
    RadioDriver& radio = radio_driver();
    const int index = radio.mode(radio.slots.display);
    const char* const* names = model_modes();
    RigMode mode{};
    const bool named = index >= 0 && index < menu_item_count(frame_model().mode_menu);
    if (!named || !mode_of(names[index], mode)) return {RIG_ENAVAIL, {}};
    return {RIG_OK, {{"Mode", mode.name}, {"Passband", std::to_string(mode.passband)}}};
}

// The model's mode of that name; of a wide and a narrow one, the one whose passband is nearer
// the asked one (the first for none).
Result set_mode(const Args& args) {
    const int passband = std::atoi(args.at(1).c_str());
    const char* const* names = model_modes();
    int chosen = -1, distance = 0;
    for (int i = 0; names[i]; ++i) {
        RigMode mode{};
        if (!mode_of(names[i], mode) || args.at(0) != mode.name) continue;
        const int d = passband > 0 ? std::abs(mode.passband - passband) : 0;
        if (chosen < 0 || d < distance) {
            chosen = i;
            distance = d;
        }
    }
    if (chosen < 0) return {RIG_ENAVAIL, {}};
    return {radio_work([&](RadioDriver& radio) {
                return radio.set_freq_mode(radio.freq_text(radio.slots.display).text, chosen);
            }),
            {}};
}

const char* vfo_name() {
    RadioDriver& radio = radio_driver();
    if (radio.vfo_or_mem() == radio.slots.mem) return "MEM";
    return frame_model().current_vfo_row() == 1 ? "VFOB" : "VFOA";
}

Result get_vfo(const Args&) {
    image_refresh_if_stale();
    return {RIG_OK, {{"VFO", vfo_name()}}};
}

// Only the VFO in use can be named; choosing another goes through the radio's own screens.
Result set_vfo(const Args& args) {
    const std::string& vfo = args.at(0);
    return {vfo == vfo_name() || vfo == "currVFO" || vfo == "VFO" ? RIG_OK : RIG_ENAVAIL, {}};
}

bool split_on() {
    return status_frame_state.split_index != 0;
}

Result get_split(const Args&) {
    image_refresh_if_stale();
    const char* tx = std::strcmp(vfo_name(), "VFOB") == 0 ? "VFOA" : "VFOB";
    return {RIG_OK, {{"Split", split_on() ? "1" : "0"}, {"TX VFO", split_on() ? tx : vfo_name()}}};
}

Result set_split(const Args& args) {
    return {(args.at(0) == "1") == split_on() ? RIG_OK : RIG_ENAVAIL, {}};
}

// None of the radios tells whether it transmits.
Result get_ptt(const Args&) {
    return {RIG_OK, {{"PTT", "0"}}};
}

Result chk_vfo(const Args&) {
    return {RIG_OK, {{"ChkVFO", "0"}}};
}

// On while the program talks to the radio; clients set nothing on a radio that is off.
Result get_powerstat(const Args&) {
    return {RIG_OK, {{"Power Status", cat_link_active ? "1" : "0"}}};
}

// The radio's controls are never locked against the client.
Result get_lock_mode(const Args&) {
    return {RIG_OK, {{"Locked", "0"}}};
}

// What the model can do, in the form clients parse: ranges, modes, steps, filters.
Result dump_state(const Args&) {
    RadioDriver& radio = radio_driver();
    const bool three_digit_mhz = std::strlen(radio.freq_text(radio.slots.display).text) == 10;
    const char* high = three_digit_mhz ? "450000000.000000" : "30000000.000000";
    static constexpr struct {
        const char* name;
        unsigned bit;
    } MODE_BITS[] = {{"AM", 0x1},  {"CW", 0x2},    {"USB", 0x4},
                     {"LSB", 0x8}, {"RTTY", 0x10}, {"FM", 0x20}};
    unsigned modes = 0;
    for (const char* const* name = model_modes(); *name; ++name) {
        RigMode mode{};
        if (!mode_of(*name, mode)) continue;
        for (const auto& m : MODE_BITS)
            if (std::strcmp(m.name, mode.name) == 0) modes |= m.bit;
    }
    char m[16];
    std::snprintf(m, sizeof m, "0x%x", modes ? modes : 0x4);
    std::ostringstream out;
    out << "1\n2\n0\n"
        << "100000.000000 " << high << " " << m << " -1 -1 0x3 0x0\n0 0 0 0 0 0 0\n"
        << "100000.000000 " << high << " " << m << " 5000 100000 0x3 0x0\n0 0 0 0 0 0 0\n"
        << m << " 10\n0 0\n"
        << m << " 2400\n0 0\n"
        << "0\n0\n0\n0\n\n\n0x0\n0x0\n0x0\n0x0\n0x0\n0x0\n"
        << "vfo_ops=0x0\nptt_type=0x0\ntargetable_vfo=0x0\nhas_set_vfo=0\nhas_get_vfo=1\n"
        << "has_set_freq=1\nhas_get_freq=1\ntimeout=0\ndone\n";
    return {RIG_OK, {{"", out.str()}}};
}

struct Command {
    char short_name;
    const char* long_name;
    Result (*run)(const Args&);
    bool is_set;
};

const Command COMMANDS[] = {
    {'f', "get_freq", get_freq, false},       {'F', "set_freq", set_freq, true},
    {'m', "get_mode", get_mode, false},       {'M', "set_mode", set_mode, true},
    {'v', "get_vfo", get_vfo, false},         {'V', "set_vfo", set_vfo, true},
    {'s', "get_split_vfo", get_split, false}, {'S', "set_split_vfo", set_split, true},
    {'t', "get_ptt", get_ptt, false},         {0, "chk_vfo", chk_vfo, false},
    {0, "dump_state", dump_state, false},     {0, "get_powerstat", get_powerstat, false},
    {0, "get_lock_mode", get_lock_mode, false},
};

const Command* command_of(const std::string& word) {
    for (const Command& c : COMMANDS) {
        if (word.size() == 1 && c.short_name == word[0]) return &c;
        const bool long_form = word.size() > 1 && word[0] == '\\';
        if (long_form && word.compare(1, std::string::npos, c.long_name) == 0) return &c;
    }
    return nullptr;
}

std::string reply_of(const Command& c, const Result& r, bool extended, const Args& args) {
    std::string out;
    if (extended) {
        out = std::string(c.long_name) + ":";
        for (const std::string& w : args.words) out += " " + w;
        out += "\n";
        for (const auto& [key, value] : r.values)
            out += key.empty() ? value : key + ": " + value + "\n";
        return out + rprt(r.code);
    }
    if (c.is_set || r.code != RIG_OK) return rprt(r.code);
    for (const auto& [key, value] : r.values) out += key.empty() ? value : value + "\n";
    return out;
}

}  // namespace

RigReply rig_command(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    bool extended = false;
    if (!line.empty() && line.front() == '+') {
        extended = true;
        line.remove_prefix(1);
    }
    std::istringstream in{std::string(line)};
    std::string word;
    if (!(in >> word)) return {};
    if (word == "q" || word == "Q") return {"", true};
    const Command* command = command_of(word);
    if (!command) return {rprt(RIG_EINVAL)};
    Args args;
    for (std::string w; in >> w;) args.words.push_back(w);
    return {reply_of(*command, command->run(args), extended, args)};
}
