#include "sim/ft980_sim.h"

#include <array>
#include <cstdio>
#include <string>

#include "sim/freq.h"

namespace radiosim {

namespace {

constexpr std::size_t IMAGE_SIZE = 148;
constexpr std::size_t BLOCK_SIZE = 5;
constexpr int MEMORY_COUNT = 16;

// Status image offsets.
constexpr std::size_t OFF_FLAGS = 0;
constexpr std::size_t OFF_DISPLAY_FREQ = 1;
constexpr std::size_t OFF_DISPLAY_MODE = 5;
constexpr std::size_t OFF_DISPLAY_BAND = 6;
constexpr std::size_t OFF_MEMORY_CHANNEL = 15;
constexpr std::size_t OFF_SPLIT_MODE = 18;
constexpr std::size_t OFF_CLARIFIER_FLAGS = 20;
constexpr std::size_t OFF_MEM_TUNE_FLAG = 21;
constexpr std::size_t OFF_FSK_SHIFT = 23;
constexpr std::size_t OFF_CAT_FLAG = 26;
constexpr std::size_t OFF_MEM_TUNE_FREQ = 30;
constexpr std::size_t OFF_MEM_CLAR_FREQ = 34;
constexpr std::size_t OFF_VFO_MODE = 38;
constexpr std::size_t OFF_VFO_BAND = 39;
constexpr std::size_t OFF_HAM_VFO = 40;
constexpr std::size_t OFF_GEN_VFO = 44;
constexpr std::size_t OFF_CLARIFIER = 48;
constexpr std::size_t OFF_MEMORY = 52;  // 6 bytes a channel: mode, band, frequency
constexpr std::size_t MEMORY_RECORD = 6;

constexpr std::uint8_t FLAG_VFO = 0x20;
constexpr std::uint8_t FLAG_SPLIT = 0x08;
constexpr std::uint8_t CLARIFIER_ON = 0x20;
constexpr std::uint8_t BAND_GEN = 0x00;
constexpr std::uint8_t BAND_HAM = 0x80;

constexpr std::uint8_t SPLIT_OFF_VFO = 0;
constexpr std::uint8_t SPLIT_OFF_MEM = 1;
constexpr std::uint8_t SPLIT_RXM = 2;
constexpr std::uint8_t SPLIT_RXV = 3;

constexpr std::uint8_t OP_CAT_SWITCH = 0x00;
constexpr std::uint8_t OP_STEP_UP = 0x02;
constexpr std::uint8_t OP_STEP_DOWN = 0x03;
constexpr std::uint8_t OP_SET_FSK_SHIFT = 0x06;
constexpr std::uint8_t OP_SET_FREQ = 0x08;
constexpr std::uint8_t OP_FUNCTION = 0x0A;
constexpr std::uint8_t OP_STATUS_REQUEST = 0x0B;

// First parameter of OP_FUNCTION.
constexpr std::uint8_t FN_MODE_FIRST = 16;
constexpr std::uint8_t FN_MODE_LAST = 23;
constexpr std::uint8_t FN_SPLIT_RXM = 28;
constexpr std::uint8_t FN_SPLIT_RXV = 29;
constexpr std::uint8_t FN_MEM = 30;
constexpr std::uint8_t FN_VFO = 31;
constexpr std::uint8_t FN_GEN_VFO = 33;
constexpr std::uint8_t FN_HAM_VFO = 34;
constexpr std::uint8_t FN_CLARIFIER = 39;
constexpr std::uint8_t FN_STORE = 41;

// Opcodes that only store their parameter in a byte of the image.
struct SettingByte {
    std::uint8_t opcode;
    std::size_t offset;
};
constexpr SettingByte SETTING_BYTES[] = {{0x04, 22}, {0x05, 25}, {0x07, 24}, {0x09, 28}};

constexpr std::uint8_t FSK_SHIFT_CODES[] = {0x00, 0xC0, 0x40, 0x80};

constexpr const char* MODE_NAMES[] = {"LSB", "USB", "CWW", "CWN", "AMW", "AMN", "FSK", "FM"};
constexpr std::uint8_t MODE_LSB = 0;
constexpr std::uint8_t MODE_USB = 1;
constexpr std::uint8_t MODE_CWN = 3;
constexpr std::uint8_t MODE_AMW = 4;
constexpr std::uint8_t MODE_AMN = 5;
constexpr std::uint8_t MODE_FSK = 6;
constexpr std::uint8_t MODE_FM = 7;

// Frequencies in 10 Hz units.
constexpr std::uint32_t FREQ_MIN = 10000;      // 0.100.00 MHz
constexpr std::uint32_t FREQ_LIMIT = 3000000;  // 30.000.00 MHz, excluded

struct FreqRange {
    std::uint32_t low, high;  // high excluded
};
constexpr FreqRange HAM_BANDS[] = {
    {150000, 200000},   {350000, 400000},   {700000, 750000},   {1000000, 1050000},
    {1400000, 1450000}, {1800000, 1850000}, {2100000, 2150000}, {2450000, 2500000},
    {2800000, 2850000}, {2850000, 2900000}, {2900000, 2950000}, {2950000, 3000000},
};

struct Channel {
    std::uint32_t freq;
    std::uint8_t mode;
};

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

bool freq_in_range(std::uint32_t f) {
    return f >= FREQ_MIN && f < FREQ_LIMIT;
}

bool freq_in_ham_band(std::uint32_t f) {
    for (const FreqRange& r : HAM_BANDS) {
        if (f >= r.low && f < r.high) return true;
    }
    return false;
}

struct ReplyPart {
    std::size_t offset, length;
};

// Where the reply to a status request comes from, judged by the command before it.
std::vector<ReplyPart> reply_parts(std::uint8_t opcode, std::uint8_t param) {
    switch (opcode) {
        case 0x00:
        case 0x01:
            return {{0, IMAGE_SIZE}};
        case 0x02:
        case 0x03:
        case 0x08:
            return {{0, 5}};
        case 0x04:
            return {{22, 1}};
        case 0x05:
            return {{25, 1}};
        case 0x06:
            return {{OFF_FSK_SHIFT, 1}};
        case 0x07:
            return {{0, 5}, {24, 1}};
        case 0x09:
            return {{28, 1}};
        case OP_FUNCTION:
            break;
        default:
            return {};
    }
    if (param <= 23 || (param >= 27 && param <= 31) || (param >= 33 && param <= 41)) {
        return {{0, 22}};
    }
    if (param == 24 || param == 32 || param == 43 || param == 44) return {{0, 5}};
    if (param == 45 || param == 47) return {{0, IMAGE_SIZE}};
    return {};
}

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
};

class Ft980Sim final : public SimModel {
  public:
    bool option_known(std::string_view name) const override;
    std::string option_set(std::string_view name, std::string_view value) override;
    const char* option_usage() const override;
    void start() override;

    std::size_t block_size() const override { return BLOCK_SIZE; }
    Answer block_answer(const std::uint8_t* block) override;
    std::string block_log_line(const std::uint8_t* block) const override;
    Bytes image() const override { return Bytes(image_.begin(), image_.end()); }

  private:
    std::uint32_t freq_at(std::size_t offset) const;
    void freq_put(std::size_t offset, std::uint32_t freq);
    bool vfo_mode() const { return image_[OFF_FLAGS] & FLAG_VFO; }
    bool clarifier_active() const { return image_[OFF_CLARIFIER_FLAGS] != 0; }
    bool mem_tune() const { return image_[OFF_MEM_TUNE_FLAG] != 0; }
    std::size_t memory_offset() const;
    std::size_t vfo_freq_offset() const;
    std::size_t memory_freq_offset() const;
    std::size_t display_freq_offset() const;
    bool freq_settable() const { return vfo_mode() || clarifier_active() || mem_tune(); }
    void display_sync();
    void clarifier_rebase_vfo();
    void clarifier_rebase_memory();
    void mem_tune_end() { image_[OFF_MEM_TUNE_FLAG] = 0; }
    void display_freq_set(std::uint32_t freq);
    void command_apply(const std::uint8_t* block);
    void function_apply(std::uint8_t param);
    Bytes status_reply() const;

    StartState start_;
    std::array<std::uint8_t, IMAGE_SIZE> image_{};
    bool commanded_ = false;
    std::uint8_t last_opcode_ = 0;
    std::uint8_t last_param_ = 0;
};

bool Ft980Sim::option_known(std::string_view name) const {
    constexpr std::string_view NAMES[] = {"mode",     "band", "channel",   "ham-freq", "gen-freq",
                                          "vfo-mode", "mem",  "clarifier", "mem-tune", "cat"};
    for (std::string_view n : NAMES) {
        if (n == name) return true;
    }
    return false;
}

std::string Ft980Sim::option_set(std::string_view name, std::string_view value) {
    bool ok = false;
    if (name == "mode") {
        ok = value == "vfo" || value == "mem";
        start_.vfo = value == "vfo";
    } else if (name == "band") {
        ok = value == "ham" || value == "gen";
        start_.band = value == "ham" ? BAND_HAM : BAND_GEN;
    } else if (name == "channel") {
        ok = channel_parse(value, start_.channel);
    } else if (name == "ham-freq") {
        ok = radio_freq_parse(value, start_.ham_freq);
    } else if (name == "gen-freq") {
        ok = radio_freq_parse(value, start_.gen_freq);
    } else if (name == "vfo-mode") {
        ok = mode_parse(value, start_.vfo_mode);
    } else if (name == "mem") {
        std::size_t eq = value.find('='), slash = value.find('/');
        int k = 0;
        Channel ch{};
        ok = eq != std::string_view::npos && slash != std::string_view::npos && eq < slash &&
             channel_parse(value.substr(0, eq), k) &&
             radio_freq_parse(value.substr(eq + 1, slash - eq - 1), ch.freq) &&
             mode_parse(value.substr(slash + 1), ch.mode);
        if (ok) start_.memories[k] = ch;
    } else if (name == "clarifier") {
        ok = on_off_parse(value, start_.clarifier);
    } else if (name == "mem-tune") {
        ok = on_off_parse(value, start_.mem_tune);
    } else if (name == "cat") {
        ok = on_off_parse(value, start_.cat);
    }
    if (ok) return {};
    return "--" + std::string(name) + ": bad value '" + std::string(value) + "'";
}

const char* Ft980Sim::option_usage() const {
    return "ft980 options:\n"
           "  --mode vfo|mem  --band ham|gen  --channel N (0..15)\n"
           "  --ham-freq MM.KKK.HH  --gen-freq MM.KKK.HH  --vfo-mode "
           "LSB|USB|CWW|CWN|AMW|AMN|FSK|FM\n"
           "  --mem K=MM.KKK.HH/MODE (repeatable)  --clarifier on|off  --mem-tune on|off\n"
           "  --cat on|off\n";
}

void Ft980Sim::start() {
    image_.fill(0);
    freq_put(OFF_HAM_VFO, start_.ham_freq);
    freq_put(OFF_GEN_VFO, start_.gen_freq);
    image_[OFF_VFO_MODE] = start_.vfo_mode;
    image_[OFF_VFO_BAND] = start_.band;
    for (int k = 0; k < MEMORY_COUNT; ++k) {
        const Channel& ch = start_.memories[k];
        std::size_t at = OFF_MEMORY + MEMORY_RECORD * k;
        image_[at] = ch.mode;
        image_[at + 1] = freq_in_ham_band(ch.freq) ? BAND_HAM : BAND_GEN;
        freq_put(at + 2, ch.freq);
    }
    image_[OFF_MEMORY_CHANNEL] = static_cast<std::uint8_t>(start_.channel);
    image_[OFF_FLAGS] = start_.vfo ? FLAG_VFO : 0;
    image_[OFF_SPLIT_MODE] = start_.vfo ? SPLIT_OFF_VFO : SPLIT_OFF_MEM;
    if (start_.mem_tune) {
        freq_put(OFF_MEM_TUNE_FREQ, freq_at(memory_offset() + 2));
        image_[OFF_MEM_TUNE_FLAG] = 1;
    }
    if (start_.clarifier) {
        image_[OFF_CLARIFIER_FLAGS] = CLARIFIER_ON;
        clarifier_rebase_vfo();
        clarifier_rebase_memory();
    }
    image_[OFF_CAT_FLAG] = start_.cat ? 1 : 0;
    display_sync();
}

std::uint32_t Ft980Sim::freq_at(std::size_t offset) const {
    std::uint32_t freq = 0;
    freq_from_bcd(&image_[offset], freq);
    return freq;
}

void Ft980Sim::freq_put(std::size_t offset, std::uint32_t freq) {
    freq_to_bcd(freq, &image_[offset]);
}

std::size_t Ft980Sim::memory_offset() const {
    return OFF_MEMORY + MEMORY_RECORD * (image_[OFF_MEMORY_CHANNEL] % MEMORY_COUNT);
}

std::size_t Ft980Sim::vfo_freq_offset() const {
    return image_[OFF_VFO_BAND] == BAND_HAM ? OFF_HAM_VFO : OFF_GEN_VFO;
}

// The frequency the memory side shows, clarifier aside.
std::size_t Ft980Sim::memory_freq_offset() const {
    return mem_tune() ? OFF_MEM_TUNE_FREQ : memory_offset() + 2;
}

std::size_t Ft980Sim::display_freq_offset() const {
    if (vfo_mode()) return clarifier_active() ? OFF_CLARIFIER : vfo_freq_offset();
    return clarifier_active() ? OFF_MEM_CLAR_FREQ : memory_freq_offset();
}

// Keeps the display record (flags aside) in step with the record in use.
void Ft980Sim::display_sync() {
    for (std::size_t i = 0; i < 4; ++i) {
        image_[OFF_DISPLAY_FREQ + i] = image_[display_freq_offset() + i];
    }
    std::size_t mode_at = vfo_mode() ? OFF_VFO_MODE : memory_offset();
    image_[OFF_DISPLAY_MODE] = image_[mode_at];
    image_[OFF_DISPLAY_BAND] = image_[mode_at + 1];
}

// The clarifier starts at the frequency it sits on: the VFO in use and the memory side.
void Ft980Sim::clarifier_rebase_vfo() {
    if (clarifier_active()) freq_put(OFF_CLARIFIER, freq_at(vfo_freq_offset()));
}

void Ft980Sim::clarifier_rebase_memory() {
    if (clarifier_active()) freq_put(OFF_MEM_CLAR_FREQ, freq_at(memory_freq_offset()));
}

void Ft980Sim::display_freq_set(std::uint32_t freq) {
    if (freq_in_range(freq) && freq_settable()) freq_put(display_freq_offset(), freq);
}

Answer Ft980Sim::block_answer(const std::uint8_t* block) {
    if (block[4] == OP_STATUS_REQUEST) return {AnswerKind::REPLY, status_reply()};
    commanded_ = true;
    last_opcode_ = block[4];
    last_param_ = block[3];
    if (image_[OFF_CAT_FLAG] != 0 || block[4] == OP_CAT_SWITCH) command_apply(block);
    display_sync();
    return {AnswerKind::ECHO, Bytes(block, block + BLOCK_SIZE)};
}

// block is in wire order: parameters 3, 2, 1, 0, then the opcode.
void Ft980Sim::command_apply(const std::uint8_t* block) {
    std::uint8_t opcode = block[4], param = block[3];
    switch (opcode) {
        case OP_CAT_SWITCH:
            image_[OFF_CAT_FLAG] = image_[OFF_CAT_FLAG] ? 0 : 1;
            return;
        case OP_STEP_UP:
            display_freq_set(freq_at(display_freq_offset()) + 1);
            return;
        case OP_STEP_DOWN:
            display_freq_set(freq_at(display_freq_offset()) - 1);
            return;
        case OP_SET_FSK_SHIFT:
            for (std::uint8_t code : FSK_SHIFT_CODES) {
                if (param == code) image_[OFF_FSK_SHIFT] = code;
            }
            return;
        case OP_SET_FREQ: {
            const std::uint8_t bcd[4] = {block[3], block[2], block[1], block[0]};
            std::uint32_t freq = 0;
            if (freq_from_bcd(bcd, freq)) display_freq_set(freq);
            return;
        }
        case OP_FUNCTION:
            function_apply(param);
            return;
        default:
            break;
    }
    for (const SettingByte& setting : SETTING_BYTES) {
        if (opcode == setting.opcode) image_[setting.offset] = param;
    }
}

void Ft980Sim::function_apply(std::uint8_t param) {
    std::uint8_t& flags = image_[OFF_FLAGS];
    if (param < MEMORY_COUNT) {
        image_[OFF_MEMORY_CHANNEL] = param;
        mem_tune_end();
        clarifier_rebase_memory();
        return;
    }
    if (param >= FN_MODE_FIRST && param <= FN_MODE_LAST) {
        // A memory keeps its mode; it changes only by storing a VFO into it.
        if (vfo_mode()) image_[OFF_VFO_MODE] = param - FN_MODE_FIRST;
        return;
    }
    switch (param) {
        case FN_SPLIT_RXM:
            flags = (flags & ~FLAG_VFO) | FLAG_SPLIT;
            image_[OFF_SPLIT_MODE] = SPLIT_RXM;
            break;
        case FN_SPLIT_RXV:
            flags |= FLAG_VFO | FLAG_SPLIT;
            image_[OFF_SPLIT_MODE] = SPLIT_RXV;
            mem_tune_end();
            break;
        case FN_MEM:
            flags &= ~(FLAG_VFO | FLAG_SPLIT);
            image_[OFF_SPLIT_MODE] = SPLIT_OFF_MEM;
            break;
        case FN_VFO:
            flags = (flags | FLAG_VFO) & ~FLAG_SPLIT;
            image_[OFF_SPLIT_MODE] = SPLIT_OFF_VFO;
            mem_tune_end();
            break;
        case FN_GEN_VFO:
        case FN_HAM_VFO:
            image_[OFF_VFO_BAND] = param == FN_HAM_VFO ? BAND_HAM : BAND_GEN;
            clarifier_rebase_vfo();
            break;
        case FN_CLARIFIER:
            image_[OFF_CLARIFIER_FLAGS] ^= CLARIFIER_ON;
            clarifier_rebase_vfo();
            clarifier_rebase_memory();
            break;
        case FN_STORE: {
            std::size_t at = memory_offset();
            image_[at] = image_[OFF_VFO_MODE];
            image_[at + 1] = image_[OFF_VFO_BAND];
            for (std::size_t i = 0; i < 4; ++i) image_[at + 2 + i] = image_[vfo_freq_offset() + i];
            break;
        }
        default:
            break;
    }
}

// The image parts for the last command, sent last byte first.
Bytes Ft980Sim::status_reply() const {
    std::vector<ReplyPart> parts =
        commanded_ ? reply_parts(last_opcode_, last_param_) : reply_parts(0x01, 0);
    Bytes reply;
    for (const ReplyPart& part : parts) {
        reply.insert(reply.end(), image_.begin() + part.offset,
                     image_.begin() + part.offset + part.length);
    }
    return Bytes(reply.rbegin(), reply.rend());
}

std::string Ft980Sim::block_log_line(const std::uint8_t* block) const {
    char line[32];
    std::snprintf(line, sizeof line, "%02X %02X %02X %02X %02X", block[4], block[3], block[2],
                  block[1], block[0]);
    return line;
}

}  // namespace

std::unique_ptr<SimModel> ft980_sim_create() {
    return std::make_unique<Ft980Sim>();
}

}  // namespace radiosim
