#include "sim/ft980_sim.h"

#include <array>
#include <string>

#include "sim/freq.h"
#include "sim/ft980_layout.h"
#include "sim/ft980_start.h"
#include "sim/sim_files.h"

namespace radiosim {

using namespace ft980;

namespace {

constexpr std::size_t BLOCK_SIZE = 5;

// A slice of the image; several are joined in the order listed.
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
            // Two separate parts make six bytes: 0 to 4, then the setting at 24. Since the joined
            // reply is reversed, byte 24 goes out first.
            return {{0, 5}, {24, 1}};
        case 0x09:
            return {{28, 1}};
        case OP_FUNCTION:
            break;
        default:
            return {};
    }
    // The 22 bytes end with the memory tune flag at offset 21. Parameters that match none of these
    // tests, such as 25 or 42, get an empty reply.
    if (param <= 23 || (param >= 27 && param <= 31) || (param >= 33 && param <= 41)) {
        return {{0, 22}};
    }
    if (param == 24 || param == 32 || param == 43 || param == 44) return {{0, 5}};
    if (param == 45 || param == 47) return {{0, IMAGE_SIZE}};
    return {};
}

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
    void power_cycle() override { image_[OFF_CAT_FLAG] = 0; }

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
    // On the memory side a frequency can be set only with the clarifier or memory tune on. Either
    // one has a frequency field of its own, so display_freq_set never writes into a stored
    // channel.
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
    return start_option_known(name);
}

std::string Ft980Sim::option_set(std::string_view name, std::string_view value) {
    return start_option_set(start_, name, value);
}

const char* Ft980Sim::option_usage() const {
    return START_USAGE;
}

void Ft980Sim::start() {
    image_.fill(0);
    freq_put(OFF_HAM_VFO, start_.ham_freq);
    freq_put(OFF_GEN_VFO, start_.gen_freq);
    image_[OFF_VFO_MODE] = start_.vfo_mode;
    image_[OFF_VFO_BAND] = start_.band;
    for (int k = 0; k < MEMORY_COUNT; ++k) {
        const Channel& ch = start_.memories[k];
        // Channel 15 starts at 52 + 6 * 15 = 142 and ends with the last byte of the image.
        std::size_t at = OFF_MEMORY + MEMORY_RECORD * k;
        image_[at] = ch.mode;
        // The start options give no band for a channel, so it follows from the frequency: 1425000
        // is ham, 1200000 is general coverage.
        image_[at + 1] = freq_in_ham_band(ch.freq) ? BAND_HAM : BAND_GEN;
        freq_put(at + 2, ch.freq);
    }
    image_[OFF_MEMORY_CHANNEL] = static_cast<std::uint8_t>(start_.channel);
    image_[OFF_FLAGS] = start_.vfo ? FLAG_VFO : 0;
    image_[OFF_SPLIT_MODE] = start_.vfo ? SPLIT_OFF_VFO : SPLIT_OFF_MEM;
    if (start_.mem_tune) {
        // Memory tune starts from the selected channel's frequency, so the memories and the
        // channel number must be in place by now.
        freq_put(OFF_MEM_TUNE_FREQ, freq_at(memory_offset() + 2));
        image_[OFF_MEM_TUNE_FLAG] = 1;
    }
    if (start_.clarifier) {
        // The flag goes first because both rebase calls do nothing while it is clear. They also
        // come after memory tune, so that the memory side starts from the tuned frequency when
        // that is on.
        image_[OFF_CLARIFIER_FLAGS] = CLARIFIER_ON;
        clarifier_rebase_vfo();
        clarifier_rebase_memory();
    }
    image_[OFF_CAT_FLAG] = start_.cat ? 1 : 0;
    // Last, since it copies from the fields set above.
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
    // The remainder keeps the record inside the image whatever the channel byte holds.
    return OFF_MEMORY + MEMORY_RECORD * (image_[OFF_MEMORY_CHANNEL] % MEMORY_COUNT);
}

std::size_t Ft980Sim::vfo_freq_offset() const {
    return image_[OFF_VFO_BAND] == BAND_HAM ? OFF_HAM_VFO : OFF_GEN_VFO;
}

// The frequency the memory side shows, clarifier aside.
std::size_t Ft980Sim::memory_freq_offset() const {
    // The 2 skips the mode and band bytes of the memory record.
    return mem_tune() ? OFF_MEM_TUNE_FREQ : memory_offset() + 2;
}

// The one place that decides which frequency field is in use; display_sync reads through it, and
// steps and set frequency also write through it. An active clarifier takes precedence over the
// VFO, and over memory tune and the channel.
std::size_t Ft980Sim::display_freq_offset() const {
    if (vfo_mode()) return clarifier_active() ? OFF_CLARIFIER : vfo_freq_offset();
    return clarifier_active() ? OFF_MEM_CLAR_FREQ : memory_freq_offset();
}

// Keeps the display record (flags aside) in step with the record in use.
void Ft980Sim::display_sync() {
    for (std::size_t i = 0; i < 4; ++i) {
        // The offset depends on the flags, band and channel bytes, none of which this loop writes,
        // so it stays the same for all four bytes.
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

// Works from the memory tune frequency while that is on, so callers must settle the tune flag
// first.
void Ft980Sim::clarifier_rebase_memory() {
    if (clarifier_active()) freq_put(OFF_MEM_CLAR_FREQ, freq_at(memory_freq_offset()));
}

// A frequency that is refused leaves the image as it was, and the command is still echoed.
void Ft980Sim::display_freq_set(std::uint32_t freq) {
    if (freq_in_range(freq) && freq_settable()) freq_put(display_freq_offset(), freq);
}

Answer Ft980Sim::block_answer(const std::uint8_t* block) {
    // Returns before the command is remembered, so repeated requests keep answering for the same
    // command.
    if (block[4] == OP_STATUS_REQUEST) return {AnswerKind::REPLY, status_reply()};
    commanded_ = true;
    // Remembered even when CAT is off and the command has no effect, so it still selects the next
    // status reply.
    last_opcode_ = block[4];
    last_param_ = block[3];
    // With CAT off only the CAT switch gets through, and with cat_stuck not even that.
    if (image_[OFF_CAT_FLAG] != 0 || (block[4] == OP_CAT_SWITCH && !start_.cat_stuck))
        command_apply(block);
    display_sync();
    return {AnswerKind::ECHO, Bytes(block, block + BLOCK_SIZE)};
}

// block is in wire order: parameters 3, 2, 1, 0, then the opcode.
void Ft980Sim::command_apply(const std::uint8_t* block) {
    std::uint8_t opcode = block[4], param = block[3];
    switch (opcode) {
        case OP_CAT_SWITCH:
            // The parameter is ignored: each CAT switch command flips the state.
            image_[OFF_CAT_FLAG] = image_[OFF_CAT_FLAG] ? 0 : 1;
            return;
        case OP_STEP_UP:
            // One unit is 10 Hz, so 1425000 becomes 1425001. The step starts from the displayed
            // field, which is the clarifier's while that is on.
            display_freq_set(freq_at(display_freq_offset()) + 1);
            return;
        case OP_STEP_DOWN:
            display_freq_set(freq_at(display_freq_offset()) - 1);
            return;
        case OP_SET_FSK_SHIFT:
            for (std::uint8_t code : FSK_SHIFT_CODES) {
                // Only the listed codes are taken; with another parameter the old shift stays.
                if (param == code) image_[OFF_FSK_SHIFT] = code;
            }
            return;
        case OP_SET_FREQ: {
            // Turns the wire order round, so that parameter 0 comes first.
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
    // Reached only by opcodes without a case above. Opcode 0x05 with parameter 7 puts 7 at offset
    // 25; an opcode missing from the table changes nothing.
    for (const SettingByte& setting : SETTING_BYTES) {
        if (opcode == setting.opcode) image_[setting.offset] = param;
    }
}

void Ft980Sim::function_apply(std::uint8_t param) {
    std::uint8_t& flags = image_[OFF_FLAGS];
    // Selecting a channel does not leave VFO mode; it then changes only the memory side.
    if (param < MEMORY_COUNT) {
        image_[OFF_MEMORY_CHANNEL] = param;
        // Memory tune must end before the rebase, or the clarifier would start at the old tuned
        // frequency instead of the new channel's.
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
            // Receiving on the memory clears the VFO flag, so the display turns to the memory
            // side. Memory tune is left on here, unlike in the two cases that turn to the VFO.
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
            // The toggle comes first, so the rebase calls act only when it has turned the
            // clarifier on; turning it off leaves both clarifier frequencies in the image.
            image_[OFF_CLARIFIER_FLAGS] ^= CLARIFIER_ON;
            clarifier_rebase_vfo();
            clarifier_rebase_memory();
            break;
        case FN_STORE: {
            // Stores the VFO's own frequency, not the clarifier's, and works from the memory side
            // too. If that channel is on display, the display_sync in block_answer shows the new
            // contents.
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
    // Before the first command, opcode 0x01 stands in to select the whole image.
    std::vector<ReplyPart> parts =
        commanded_ ? reply_parts(last_opcode_, last_param_) : reply_parts(0x01, 0);
    Bytes reply;
    for (const ReplyPart& part : parts) {
        reply.insert(reply.end(), image_.begin() + part.offset,
                     image_.begin() + part.offset + part.length);
    }
    // The joined parts are reversed as a whole, so the last part goes out first.
    return Bytes(reply.rbegin(), reply.rend());
}

std::string Ft980Sim::block_log_line(const std::uint8_t* block) const {
    return log_block_line(block);
}

}  // namespace

std::unique_ptr<SimModel> ft980_sim_create() {
    return std::make_unique<Ft980Sim>();
}

}  // namespace radiosim
