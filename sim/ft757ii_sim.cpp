#include "sim/ft757ii_sim.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "sim/freq.h"
#include "sim/ft757ii_layout.h"
#include "sim/ft757ii_start.h"
#include "sim/sim_files.h"

namespace radiosim {

using namespace ft757ii;

namespace {

constexpr std::size_t BLOCK_SIZE = 5;

// The radio sends the four BCD frequency bytes least significant first.
void record_put(Bytes& image, std::size_t offset, std::uint32_t freq, std::uint8_t mode) {
    std::uint8_t bcd[4];
    freq_to_bcd(freq, bcd);
    std::reverse_copy(bcd, bcd + 4, &image[offset + RECORD_FREQ]);
    image[offset + RECORD_MODE] = mode;
}

class Ft757iiSim final : public SimModel {
public:
    bool option_known(std::string_view name) const override { return start_option_known(name); }
    std::string option_set(std::string_view name, std::string_view value) override {
        return start_option_set(state_, name, value);
    }
    const char* option_usage() const override { return START_USAGE; }
    void start() override { clarifier_rebase(); }

    std::size_t block_size() const override { return BLOCK_SIZE; }
    Answer block_answer(const std::uint8_t* block) override;
    std::string block_log_line(const std::uint8_t* block) const override {
        return log_block_line(block);
    }
    Bytes image() const override;

private:
    Channel& vfo() { return state_.vfos[state_.vfo_b]; }
    const Channel& vfo() const { return state_.vfos[state_.vfo_b]; }
    Channel& memory() { return state_.memories[state_.channel]; }
    // The record that set frequency and set mode change (beneath the clarifier in VFO mode).
    Channel& tuned() { return state_.memory_mode ? memory() : vfo(); }
    // The clarifier starts at the current VFO; while off it has no frequency of its own.
    void clarifier_rebase() { state_.clarifier_freq = vfo().freq; }
    void channel_step(int step) {
        state_.channel = (state_.channel + step + MEMORY_COUNT) % MEMORY_COUNT;
    }
    void command_apply(const std::uint8_t* block);
    void freq_set(const std::uint8_t* block);

    RadioState state_;
};

Answer Ft757iiSim::block_answer(const std::uint8_t* block) {
    if (block[4] == OP_STATUS_REQUEST || block[4] == OP_SERIES_START) {
        return {AnswerKind::REPLY, image()};
    }
    command_apply(block);
    return {};
}

// block is in wire order: P4, P3, P2, P1, then the opcode.
void Ft757iiSim::command_apply(const std::uint8_t* block) {
    const std::uint8_t p1 = block[3];
    switch (block[4]) {
        case OP_SPLIT:
            if (p1 <= 1 && !state_.memory_mode) state_.split = p1 == 1;
            break;
        case OP_RECALL_MEMORY:
            if (p1 < MEMORY_COUNT) {
                state_.channel = p1;
                state_.memory_mode = true;
            }
            break;
        case OP_SELECT_VFO:
            if (p1 < VFO_COUNT) {
                state_.vfo_b = p1 == 1;
                state_.memory_mode = false;
                clarifier_rebase();
            }
            break;
        case OP_MEMORY_TO_VFO:
            vfo() = memory();
            state_.memory_mode = false;
            clarifier_rebase();
            break;
        case OP_MEMORY_UP:
            channel_step(1);
            break;
        case OP_MEMORY_DOWN:
            channel_step(-1);
            break;
        case OP_CLARIFIER:
            if (p1 == 0) state_.clarifier = false;
            if (p1 == 1 && !state_.memory_mode && !state_.clarifier) {
                state_.clarifier = true;
                clarifier_rebase();
            }
            break;
        case OP_SET_FREQ:
            freq_set(block);
            break;
        case OP_EXCHANGE:
            std::swap(vfo(), memory());
            clarifier_rebase();
            break;
        case OP_SET_MODE:
            if (p1 < std::size(MODE_NAMES)) tuned().mode = p1;
            break;
        case OP_COVERAGE:
            if (p1 <= 1) state_.coverage_gen = p1 == 1;
            break;
        default:  // unknown opcodes change nothing
            break;
    }
}

void Ft757iiSim::freq_set(const std::uint8_t* block) {
    const std::uint8_t bcd[4] = {block[3], block[2], block[1], block[0]};
    std::uint32_t freq = 0;
    if (!freq_from_bcd(bcd, freq) || !freq_in_range(freq)) return;
    if (state_.clarifier && !state_.memory_mode) {
        state_.clarifier_freq = freq;
    } else {
        tuned().freq = freq;
    }
}

Bytes Ft757iiSim::image() const {
    Bytes image(IMAGE_SIZE, 0);
    image[OFF_FLAGS] = static_cast<std::uint8_t>(
        (state_.split ? FLAG_SPLIT : 0) | (state_.clarifier ? FLAG_CLARIFIER : 0) |
        (state_.vfo_b ? FLAG_VFO_B : 0) | (state_.memory_mode ? FLAG_MEMORY : 0) |
        (state_.coverage_gen ? FLAG_COVERAGE_GEN : 0));
    image[OFF_MEMORY_CHANNEL] = static_cast<std::uint8_t>(state_.channel);
    for (int i = 0; i < VFO_COUNT; ++i) {
        record_put(image, OFF_VFO + RECORD_SIZE * i, state_.vfos[i].freq, state_.vfos[i].mode);
    }
    record_put(image, OFF_CLARIFIER, state_.clarifier ? state_.clarifier_freq : vfo().freq,
               vfo().mode);
    for (int k = 0; k < MEMORY_COUNT; ++k) {
        const Channel& ch = state_.memories[k];
        record_put(image, OFF_MEMORY + RECORD_SIZE * k, ch.freq, ch.mode);
    }
    return image;
}

}  // namespace

std::unique_ptr<SimModel> ft757ii_sim_create() {
    return std::make_unique<Ft757iiSim>();
}

}  // namespace radiosim
