#include "shell/rig_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <sstream>
#include <vector>

#include "caps/radio_caps.h"
#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "cat/radio_driver.h"
#include "cat/radio_job.h"
#include "frames/frames.h"
#include "panel/box.h"
#include "panel/keyboard.h"
#include "panel/menu.h"
#include "panel/panel_state.h"
#include "platform/console.h"
#include "radio/frame_state.h"
#include "radio/model.h"
#include "radio/status_frame.h"

namespace {

// The protocol's error numbers.
constexpr int RIG_OK = 0, RIG_EINVAL = -1, RIG_EIO = -6, RIG_ERJCTED = -9, RIG_ENAVAIL = -11;

// The copy is read again only when it is older than this many times the last read took, never
// more often than every MIN_REFRESH_MS, only after a client asked, and only once the operator
// has left the keyboard alone for OPERATOR_IDLE_MS (a pause between keys seldom lasts that
// long): the operator's commands keep the link.
constexpr int64_t MIN_REFRESH_MS = 2000;
constexpr int REFRESH_SHARE = 4;
constexpr int64_t OPERATOR_IDLE_MS = 3000;
int64_t refreshed_at = -1, refresh_cost_ms = 0;
bool refresh_asked = false;

// The frames loaded from the image and drawn beneath the open pull-downs, the running panel
// left as it was.
void frames_show_beneath() {
    PanelStateScope panel;
    cursor_hide();
    refresh_from_image();
    windows_draw_beneath(redraw_frames);
    cursor_show();
}

bool key_arrived() {
    return console().key_waiting();
}

// The radio's modes as the protocol names them; none where the link carries no mode.
std::span<const ModeCaps> link_modes() {
    const RadioCaps& caps = radio_caps();
    return caps.mode_by_link ? caps.modes : std::span<const ModeCaps>{};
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

// The frequency the radio shows, in Hz; -1 when its text does not read.
long long display_hz() {
    RadioDriver& radio = radio_driver();
    return hz_of(radio.freq_text(radio.slots.display).text);
}

Result get_freq(const Args&) {
    const long long hz = display_hz();
    if (hz < 0) return {RIG_EIO, {}};
    return {RIG_OK, {{"Frequency", std::to_string(hz)}}};
}

// Work on the radio the way the screens do it, as one radio job, the frames shown after; a
// link failure is the client's error, not a box on the operator's screen. RIG_OK only when
// took() finds the change in the radio's answer.
template <typename Work, typename Took>
int radio_work(Work work, Took took) {
    int done = RADIO_FAILED;
    bool failed = false;
    {
        CatFailuresQuiet quiet;
        {
            RadioJob job;
            done = work(radio_driver());
        }
        failed = quiet.failed();
    }
    frames_show_beneath();
    if (failed) return RIG_EIO;
    if (done != RADIO_DONE) return RIG_EINVAL;
    return took() ? RIG_OK : RIG_ERJCTED;
}

// Within this of the frequency asked, the radio took it at its own resolution.
constexpr long long FREQ_RESOLUTION_HZ = 100;

Result set_freq(const Args& args) {
    char* end = nullptr;
    const double hz = std::strtod(args.at(0).c_str(), &end);
    if (*end != '\0' || !(hz >= 0 && hz < 1e9)) return {RIG_EINVAL, {}};
    const long long tens = std::llround(hz / 10);
    char text[32];
    std::snprintf(text, sizeof text, "%03lld.%03lld.%02lld", tens / 100000 % 1000,
                  tens / 100 % 1000, tens % 100);
    if (!radio_driver().freq_tunable(text)) return {RIG_EINVAL, {}};
    const auto took = [&] { return std::llabs(display_hz() - tens * 10) < FREQ_RESOLUTION_HZ; };
    return {radio_work([&](RadioDriver& radio) { return radio.set_freq_text(text); }, took), {}};
}

Result get_mode(const Args&) {
    RadioDriver& radio = radio_driver();
    const int index = radio.mode(radio.slots.display);
    const std::span<const ModeCaps> modes = link_modes();
    if (index < 0 || index >= static_cast<int>(modes.size())) return {RIG_ENAVAIL, {}};
    const ModeCaps& mode = modes[static_cast<size_t>(index)];
    return {RIG_OK, {{"Mode", mode.rig_mode}, {"Passband", std::to_string(mode.passband_hz)}}};
}

bool is_integer(const std::string& word) {
    char* end = nullptr;
    std::strtol(word.c_str(), &end, 10);
    return !word.empty() && *end == '\0';
}

// The model's mode of that name; of a wide and a narrow one, the one whose passband is nearer
// the asked one (the first for none).
Result set_mode(const Args& args) {
    if (!is_integer(args.at(1))) return {RIG_EINVAL, {}};
    const int passband = std::atoi(args.at(1).c_str());
    const std::span<const ModeCaps> modes = link_modes();
    int chosen = -1, distance = 0;
    for (size_t i = 0; i < modes.size(); ++i) {
        if (args.at(0) != modes[i].rig_mode) continue;
        const int d = passband > 0 ? std::abs(modes[i].passband_hz - passband) : 0;
        if (chosen < 0 || d < distance) {
            chosen = static_cast<int>(i);
            distance = d;
        }
    }
    if (chosen < 0) return {RIG_ENAVAIL, {}};
    RadioDriver& driver = radio_driver();
    const auto took = [&] { return driver.mode(driver.slots.display) == chosen; };
    return {radio_work([&](RadioDriver& radio) {
                return radio.set_freq_mode(radio.freq_text(radio.slots.display).text, chosen);
            }, took),
            {}};
}

const char* vfo_name() {
    RadioDriver& radio = radio_driver();
    if (radio.vfo_or_mem() == radio.slots.mem) return "MEM";
    return radio.current_vfo() == 1 ? "VFOB" : "VFOA";
}

Result get_vfo(const Args&) {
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
    const char* tx = std::strcmp(vfo_name(), "VFOB") == 0 ? "VFOA" : "VFOB";
    return {RIG_OK, {{"Split", split_on() ? "1" : "0"}, {"TX VFO", split_on() ? tx : vfo_name()}}};
}

// Split is as the radio has it; changing it goes through the radio's own screens.
Result set_split(const Args& args) {
    if (args.at(0) != "0" && args.at(0) != "1") return {RIG_EINVAL, {}};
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

// The protocol's bits of the modes named.
unsigned mode_bits(std::span<const ModeCaps> modes, int passband_hz = 0) {
    static constexpr struct {
        const char* name;
        unsigned bit;
    } MODE_BITS[] = {{"AM", 0x1},  {"CW", 0x2},    {"USB", 0x4},
                     {"LSB", 0x8}, {"RTTY", 0x10}, {"FM", 0x20}};
    unsigned bits = 0;
    for (const ModeCaps& mode : modes)
        for (const auto& m : MODE_BITS)
            if (std::strcmp(m.name, mode.rig_mode) == 0 &&
                (passband_hz == 0 || mode.passband_hz == passband_hz))
                bits |= m.bit;
    return bits;
}

std::string hex(unsigned bits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", bits);
    return text;
}

// One range list: a line per span the radio has fitted, then the end line.
void dump_spans(std::ostringstream& out, std::span<const FreqSpan> spans, const std::string& modes,
                const char* power) {
    const unsigned fitted = radio_driver().fitted_modules();
    for (const FreqSpan& span : spans)
        if (caps_span_fitted(span, fitted))
            out << span.low_hz << ".000000 " << span.high_hz << ".000000 " << modes << " "
                << power << " 0x3 0x0\n";
    out << "0 0 0 0 0 0 0\n";
}

// What the model can do, in the form clients parse: ranges, modes, steps, filters. A radio
// whose link carries no mode counts as USB.
Result dump_state(const Args&) {
    const RadioCaps& caps = radio_caps();
    const std::span<const ModeCaps> modes = link_modes();
    const unsigned all = modes.empty() ? 0x4 : mode_bits(modes);
    const std::string m = hex(all);
    std::ostringstream out;
    out << "1\n2\n0\n";
    dump_spans(out, caps.rx, m, "-1 -1");
    dump_spans(out, caps.tx, m, "5000 100000");
    for (int step : caps.steps_hz) out << m << " " << step << "\n";
    out << "0 0\n";
    // The filters: each passband with the modes that have it, in the order of the modes, so that
    // a mode's first is its normal passband.
    std::vector<int> passbands;
    for (const ModeCaps& mode : modes)
        if (std::find(passbands.begin(), passbands.end(), mode.passband_hz) == passbands.end())
            passbands.push_back(mode.passband_hz);
    if (passbands.empty()) out << m << " 2400\n";
    for (int passband : passbands) out << hex(mode_bits(modes, passband)) << " " << passband << "\n";
    out << "0 0\n"
        << "0\n0\n0\n0\n\n\n0x0\n0x0\n0x0\n0x0\n0x0\n0x0\n"
        << "vfo_ops=0x0\nptt_type=0x0\ntargetable_vfo=0x0\nhas_set_vfo=0\nhas_get_vfo=1\n"
        << "has_set_freq=1\nhas_get_freq=1\ntimeout=0\ndone\n";
    return {RIG_OK, {{"", out.str()}}};
}

// What a command needs: its arguments, and whether it reads or changes the radio.
enum class Use { NONE, READS, SETS };

struct Command {
    char short_name;
    const char* long_name;
    Result (*run)(const Args&);
    bool is_set;   // answered by RPRT alone
    size_t args;   // arguments it needs
    Use use;
};

const Command COMMANDS[] = {
    {'f', "get_freq", get_freq, false, 0, Use::READS},
    {'F', "set_freq", set_freq, true, 1, Use::SETS},
    {'m', "get_mode", get_mode, false, 0, Use::READS},
    {'M', "set_mode", set_mode, true, 2, Use::SETS},
    {'v', "get_vfo", get_vfo, false, 0, Use::READS},
    {'V', "set_vfo", set_vfo, true, 1, Use::NONE},
    {'s', "get_split_vfo", get_split, false, 0, Use::READS},
    {'S', "set_split_vfo", set_split, true, 2, Use::NONE},
    {'t', "get_ptt", get_ptt, false, 0, Use::NONE},
    {0, "chk_vfo", chk_vfo, false, 0, Use::NONE},
    {0, "dump_state", dump_state, false, 0, Use::NONE},
    {0, "get_powerstat", get_powerstat, false, 0, Use::NONE},
    {0, "get_lock_mode", get_lock_mode, false, 0, Use::NONE},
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

// One line taken apart: its command (nullptr for none known), its arguments and its form.
struct Request {
    std::string word;
    const Command* command = nullptr;
    Args args;
    bool extended = false;
};

Request request_of(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    Request request;
    if (!line.empty() && line.front() == '+') {
        request.extended = true;
        line.remove_prefix(1);
    }
    std::istringstream in{std::string(line)};
    if (!(in >> request.word)) return request;
    request.command = command_of(request.word);
    for (std::string w; in >> w;) request.args.words.push_back(w);
    return request;
}

}  // namespace

bool rig_line_sets(std::string_view line) {
    const Request request = request_of(line);
    return request.command && request.command->use == Use::SETS;
}

RigReply rig_command(std::string_view line) {
    const Request request = request_of(line);
    if (request.word.empty()) return {};
    if (request.word == "q" || request.word == "Q") return {"", true};
    const Command* command = request.command;
    if (!command) return {rprt(RIG_EINVAL)};
    if (command->use == Use::READS) refresh_asked = true;
    Result result{RIG_EINVAL, {}};  // for a missing argument
    if (request.args.words.size() >= command->args) {
        if (command->use != Use::NONE && cat_link_active != 1)
            result.code = RIG_EIO;  // offline: the copy holds the defaults, and nothing goes out
        else
            result = command->run(request.args);
    }
    return {reply_of(*command, result, request.extended, request.args)};
}

RigReply rig_busy(std::string_view line) {
    const Request request = request_of(line);
    if (!request.command) return rig_command(line);
    return {reply_of(*request.command, {RIG_ERJCTED, {}}, request.extended, request.args)};
}

bool rig_refresh_due() {
    if (!refresh_asked || key_idle_ms() < OPERATOR_IDLE_MS) return false;
    const int64_t fresh_ms = std::max(MIN_REFRESH_MS, REFRESH_SHARE * refresh_cost_ms);
    return refreshed_at < 0 || console().now_ms() - refreshed_at >= fresh_ms;
}

// The hook before the work runs inside the interrupt, the one after outside it: a radio whose
// CAT was switched on for the read has it switched off again.
void rig_refresh() {
    refresh_asked = false;
    const int64_t start = console().now_ms();
    bool failed = false, stopped = false;
    {
        CatFailuresQuiet quiet;
        {
            RadioJob job(false);
            CatInterrupt interrupt(key_arrived);
            RadioDriver& radio = radio_driver();
            radio.hook_before_write();
            if (!radio.hook_reads_status()) radio.read_status();
            stopped = interrupt.fired();
        }
        failed = quiet.failed();
    }
    if (stopped) {
        refresh_asked = true;  // again once the operator pauses
        return;
    }
    refreshed_at = console().now_ms();
    refresh_cost_ms = refreshed_at - start;
    if (!failed) frames_show_beneath();
}

void rig_refresh_reset() {
    refreshed_at = -1;
    refresh_cost_ms = 0;
    refresh_asked = false;
}
