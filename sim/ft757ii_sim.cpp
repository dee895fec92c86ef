/*
 * Keeps a simulated FT-757GX/II in state_, which command_apply changes and image renders as the
 * status bytes. The fifth byte of a block picks the command and the fourth is its parameter P1.
 * Frequency and mode changes go to the record that tuned() picks, except that in VFO mode an
 * active clarifier takes the frequency. Commands that replace the VFO's contents must rebase the
 * clarifier afterwards, since it starts from the VFO.
 */
#include "sim/ft757ii_sim.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "sim/freq.h"
#include "sim/ft757ii_layout.h"
#include "sim/ft757ii_start.h"
#include "sim/two_vfo_sim.h"

namespace radiosim {

using namespace ft757ii;

namespace {

// The radio sends the four BCD frequency bytes least significant first.
void record_put(Bytes& image, std::size_t offset, std::uint32_t freq, std::uint8_t mode) {
    std::uint8_t bcd[4];
    freq_to_bcd(freq, bcd);
    // freq_to_bcd writes the most significant byte first: 1420000 is 01 42 00 00 there and 00 00
    // 42 01 in the image.
    std::reverse_copy(bcd, bcd + 4, &image[offset + RECORD_FREQ]);
    image[offset + RECORD_MODE] = mode;
}

class Ft757iiSim final : public TwoVfoSim<MEMORY_COUNT> {
public:
    Ft757iiSim() : TwoVfoSim(START_STATE, START_OPTIONS) {}

    Bytes image() const override;

private:
    bool status_asked(std::uint8_t opcode) const override {
        // Both opcodes count as a status request, so neither needs a case in command_apply.
        return opcode == OP_STATUS_REQUEST || opcode == OP_SERIES_START;
    }
    void command_apply(const std::uint8_t* block) override;
    // The record that set frequency and set mode change (beneath the clarifier in VFO mode).
    TwoVfoChannel& tuned() { return state_.memory_mode ? memory() : vfo(); }
    // The clarifier starts at the current VFO; while off it has no frequency of its own.
    void clarifier_rebase() override { state_.clarifier_freq = vfo().freq; }
    void channel_step(int step) {
        // Adding MEMORY_COUNT keeps the sum from going negative: down from 0 is (0 - 1 + 10) % 10
        // = 9, up from 9 is 20 % 10 = 0.
        state_.channel = (state_.channel + step + MEMORY_COUNT) % MEMORY_COUNT;
    }
    void freq_set(const std::uint8_t* block);
};

void Ft757iiSim::command_apply(const std::uint8_t* block) {
    const std::uint8_t p1 = block[3];
    switch (block[4]) {
        case OP_SPLIT:
            // In memory mode the command is ignored, for switching off as well as on.
            if (p1 <= 1 && !state_.memory_mode) state_.split = p1 == 1;
            break;
        case OP_RECALL_MEMORY:
            if (p1 < MEMORY_COUNT) {
                state_.channel = p1;
                // No rebase is needed here, because the clarifier follows the VFO and not the
                // channel.
                state_.memory_mode = true;
            }
            break;
        case OP_SELECT_VFO:
            vfo_select(p1);
            break;
        case OP_MEMORY_TO_VFO:
            // Copies frequency and mode, and the channel keeps its own. The rebase has to come
            // after the copy to pick up the new VFO frequency.
            vfo() = memory();
            state_.memory_mode = false;
            clarifier_rebase();
            break;
        case OP_MEMORY_UP:
            // Moves the channel number without entering memory mode.
            channel_step(1);
            break;
        case OP_MEMORY_DOWN:
            channel_step(-1);
            break;
        case OP_CLARIFIER:
            clarifier_switch(p1);
            break;
        case OP_SET_FREQ:
            freq_set(block);
            break;
        case OP_EXCHANGE:
            std::swap(vfo(), memory());
            // After the swap, so that the clarifier starts from what the VFO now holds.
            clarifier_rebase();
            break;
        case OP_SET_MODE:
            // The stored index is sent as the mode byte itself, so it must name a mode.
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
    std::uint32_t freq = 0;
    if (!block_freq(block, freq)) return;
    // In memory mode the channel is tuned even with the clarifier on.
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
    // While the clarifier is off its record repeats the VFO frequency. The mode is the VFO's in
    // both cases.
    record_put(image, OFF_CLARIFIER, state_.clarifier ? state_.clarifier_freq : vfo().freq,
               vfo().mode);
    for (int k = 0; k < MEMORY_COUNT; ++k) {
        const TwoVfoChannel& ch = state_.memories[k];
        // The last record starts at 25 + 5 * 9 = 70 and ends at 74, the last byte of the image.
        record_put(image, OFF_MEMORY + RECORD_SIZE * k, ch.freq, ch.mode);
    }
    return image;
}

}  // namespace

std::unique_ptr<SimModel> ft757ii_sim_create() {
    return std::make_unique<Ft757iiSim>();
}

}  // namespace radiosim
