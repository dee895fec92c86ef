#include "sim/ft767_sim.h"

#include <iterator>
#include <utility>

#include "sim/freq.h"
#include "sim/ft767_layout.h"
#include "sim/ft767_start.h"
#include "sim/ft767_tone.h"
#include "sim/sim_files.h"

namespace radiosim {

using namespace ft767;

namespace {

constexpr std::size_t BLOCK_SIZE = 5;

// Fronts of the image that answer a status request: the flags and the display frequency, then
// the display up to the channel, then up to the memories, then the whole image.
constexpr std::size_t FRONT_FREQ = OFF_DISPLAY_TONE;
constexpr std::size_t FRONT_DISPLAY = OFF_CLARIFIER;
constexpr std::size_t FRONT_VFOS = OFF_MEMORY;

bool mode_function(std::uint8_t p1) {
    return p1 >= FN_MODE_FIRST && p1 < FN_MODE_FIRST + MODE_COUNT;
}

// How much of the front of the image answers the status request after a command.
std::size_t reply_length(std::uint8_t opcode, std::uint8_t p1) {
    if (opcode == OP_CAT_SWITCH || opcode == OP_READ_STATUS) return IMAGE_SIZE;
    if (opcode > OP_READ_STATUS && opcode <= OP_SELECT) return FRONT_FREQ;
    if (opcode == OP_SET_TONE) return FRONT_VFOS;
    if (opcode != OP_FUNCTION) return 0;
    if (p1 < MEMORY_COUNT || mode_function(p1)) return FRONT_DISPLAY;
    switch (p1) {
        case FN_HAM_COVERAGE:
        case FN_GEN_COVERAGE:
        case FN_SPLIT:
        case FN_CLARIFIER:
        case FN_MEMORY_TO_VFO:
        case FN_CLARIFIER_CLEAR:
            return FRONT_VFOS;
        case FN_VFO_TO_MEMORY:
        case FN_EXCHANGE:
            return IMAGE_SIZE;
        default:
            return 0;
    }
}

// The record on display, which set frequency, mode and tone change: the channel in MEM mode,
// else the clarifier record while the clarifier is on, else the VFO in use.
template <class State>
auto& tuned_record(State& state) {
    if (state.memory_mode) return state.memories[state.channel];
    return state.clarifier_on ? state.clarifier : state.vfos[state.vfo_b];
}

void record_put(Bytes& image, std::size_t offset, const Record& record) {
    freq_to_bcd(record.freq, &image[offset]);
    image[offset + RECORD_TONE] = record.tone;
    image[offset + RECORD_MODE] = record.mode;
}

class Ft767Sim final : public SimModel {
public:
    bool option_known(std::string_view name) const override { return start_option_known(name); }
    std::string option_set(std::string_view name, std::string_view value) override {
        return start_option_set(start_, name, value);
    }
    const char* option_usage() const override { return START_USAGE; }
    void start() override { state_ = start_radio(start_); }

    std::size_t block_size() const override { return BLOCK_SIZE; }
    Answer block_answer(const std::uint8_t* block) override;
    std::string block_log_line(const std::uint8_t* block) const override {
        return log_block_line(block);
    }
    Bytes image() const override;
    void power_cycle() override { state_.cat = false; }

private:
    Record& vfo() { return state_.vfos[state_.vfo_b]; }
    Record& memory() { return state_.memories[state_.channel]; }
    Record& tuned() { return tuned_record(state_); }
    // The clarifier starts at the VFO in use.
    void clarifier_rebase() { state_.clarifier = vfo(); }
    void command_apply(const std::uint8_t* block);
    void function_apply(std::uint8_t p1);
    void freq_set(const std::uint8_t* block);
    Bytes status_reply() const;

    StartState start_;
    RadioState state_{};
    bool commanded_ = false;
    std::uint8_t last_opcode_ = 0;
    std::uint8_t last_p1_ = 0;
};

// Every command is echoed whatever the CAT state; while it is off only the CAT switch acts.
Answer Ft767Sim::block_answer(const std::uint8_t* block) {
    if (block[4] == OP_STATUS_REQUEST) return {AnswerKind::REPLY, status_reply()};
    commanded_ = true;
    last_opcode_ = block[4];
    last_p1_ = block[3];
    if (state_.cat || block[4] == OP_CAT_SWITCH) command_apply(block);
    return {AnswerKind::ECHO, Bytes(block, block + BLOCK_SIZE)};
}

// block is in wire order: P4, P3, P2, P1, then the opcode.
void Ft767Sim::command_apply(const std::uint8_t* block) {
    const std::uint8_t p1 = block[3];
    switch (block[4]) {
        case OP_CAT_SWITCH:
            if (p1 == CAT_ON || p1 == CAT_OFF) state_.cat = p1 == CAT_ON;
            break;
        case OP_SET_FREQ:
            freq_set(block);
            break;
        case OP_SELECT:
            if (p1 == SELECT_MEMORY) {
                state_.memory_mode = true;
            } else if (p1 < SELECT_MEMORY) {
                state_.vfo_b = p1 == 1;
                state_.memory_mode = false;
                if (state_.clarifier_on) clarifier_rebase();
            }
            break;
        case OP_FUNCTION:
            function_apply(p1);
            break;
        case OP_SET_TONE: {
            std::uint8_t tone = 0;
            if (tone_from_block(p1, block[2], block[1], tone)) tuned().tone = tone;
            break;
        }
        default:  // 0x01 to 0x07 and unknown opcodes change nothing
            break;
    }
}

void Ft767Sim::function_apply(std::uint8_t p1) {
    if (p1 < MEMORY_COUNT) {
        state_.channel = p1;
        return;
    }
    if (mode_function(p1)) {
        tuned().mode = p1 - FN_MODE_FIRST;
        return;
    }
    switch (p1) {
        case FN_HAM_COVERAGE:
        case FN_GEN_COVERAGE:
            state_.coverage_gen = p1 == FN_GEN_COVERAGE;
            break;
        case FN_SPLIT:
            if (!state_.memory_mode) state_.split = !state_.split;
            break;
        case FN_CLARIFIER:
            if (state_.memory_mode) break;
            state_.clarifier_on = !state_.clarifier_on;
            if (state_.clarifier_on) clarifier_rebase();
            break;
        case FN_MEMORY_TO_VFO:
            vfo() = memory();
            break;
        case FN_VFO_TO_MEMORY:
            memory() = vfo();
            break;
        case FN_EXCHANGE:
            std::swap(vfo(), memory());
            break;
        case FN_CLARIFIER_CLEAR:
            clarifier_rebase();
            break;
        default:
            break;
    }
}

// Non-BCD digits, or a frequency outside HF and the installed modules, are not taken.
void Ft767Sim::freq_set(const std::uint8_t* block) {
    const std::uint8_t bcd[4] = {block[3], block[2], block[1], block[0]};
    std::uint32_t freq = 0;
    if (freq_from_bcd(bcd, freq) && freq_tunable(freq, start_.modules)) tuned().freq = freq;
}

Bytes Ft767Sim::image() const {
    Bytes image(IMAGE_SIZE, 0);
    image[OFF_FLAGS] = static_cast<std::uint8_t>(
        (state_.cat ? FLAG_CAT : 0) | (state_.clarifier_on ? FLAG_CLARIFIER : 0) |
        (state_.memory_mode ? FLAG_MEMORY : 0) | (state_.vfo_b ? FLAG_VFO_B : 0) |
        (state_.split ? FLAG_SPLIT : 0) | (state_.coverage_gen ? FLAG_COVERAGE_GEN : 0));
    // The display record: the frequency at 1, tone and mode at 5 and 6.
    record_put(image, OFF_DISPLAY_FREQ, tuned_record(state_));
    image[OFF_MEMORY_CHANNEL] = static_cast<std::uint8_t>(state_.channel);
    record_put(image, OFF_CLARIFIER, state_.clarifier);
    for (std::size_t i = 0; i < state_.vfos.size(); ++i) {
        record_put(image, OFF_VFO + RECORD_SIZE * i, state_.vfos[i]);
    }
    for (std::size_t k = 0; k < state_.memories.size(); ++k) {
        record_put(image, OFF_MEMORY + RECORD_SIZE * k, state_.memories[k]);
    }
    return image;
}

// The front of the image for the last command (the whole before any), last byte first.
Bytes Ft767Sim::status_reply() const {
    std::size_t length = commanded_ ? reply_length(last_opcode_, last_p1_) : IMAGE_SIZE;
    Bytes whole = image();
    return Bytes(std::make_reverse_iterator(whole.begin() + length), whole.rend());
}

}  // namespace

std::unique_ptr<SimModel> ft767_sim_create() {
    return std::make_unique<Ft767Sim>();
}

}  // namespace radiosim
