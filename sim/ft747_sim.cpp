/*
 * Keeps a simulated FT-747GX in state_, which command_apply changes and image renders as the
 * status bytes. A block carries its opcode in the fifth byte and the parameter P1 in the fourth;
 * setting the frequency needs the whole block. The split, memory and mode commands ignore a P1 out
 * of range. The clarifier has a frequency of its own, which clarifier_rebase copies from the
 * record in use.
 */
#include "sim/ft747_sim.h"

#include "sim/freq.h"
#include "sim/ft747_layout.h"
#include "sim/ft747_start.h"
#include "sim/two_vfo_sim.h"

namespace radiosim {

using namespace ft747;

namespace {

// The radio sends its frequencies in 1 Hz units: one digit more than the 10 Hz form.
void raw_freq_put(Bytes& image, std::size_t offset, std::uint32_t units) {
    // 1420000 becomes 14200000 and is sent as 14 20 00 00. Eight digits hold units below 10000000,
    // which FREQ_LIMIT stays well under.
    freq_to_bcd(units * 10, &image[offset]);
}

// The radio numbers its channels in BCD.
std::uint8_t channel_bcd(int channel) {
    // Channel 19 gives 1 << 4 | 9 = 0x19.
    return static_cast<std::uint8_t>((channel / 10) << 4 | channel % 10);
}

void record_put(Bytes& image, std::size_t offset, const TwoVfoChannel& ch) {
    raw_freq_put(image, offset + RECORD_FREQ, ch.freq);
    // The state holds a mode index, the wire a code: USB is index 1 and is sent as 0x08.
    image[offset + RECORD_MODE] = MODE_CODES[ch.mode];
}

class Ft747Sim final : public TwoVfoSim<MEMORY_COUNT> {
public:
    Ft747Sim() : TwoVfoSim(START_STATE, START_OPTIONS) {}

    Bytes image() const override;

private:
    bool status_asked(std::uint8_t opcode) const override { return opcode == OP_STATUS_REQUEST; }
    void command_apply(const std::uint8_t* block) override;
    const TwoVfoChannel& operating() const { return state_.memory_mode ? memory() : vfo(); }
    // The clarifier starts at the frequency beneath it.
    void clarifier_rebase() override {
        // While the clarifier is off its frequency may be stale; image does not read it then.
        if (state_.clarifier) state_.clarifier_freq = operating().freq;
    }
    void freq_set(const std::uint8_t* block);
};

void Ft747Sim::command_apply(const std::uint8_t* block) {
    const std::uint8_t p1 = block[3];
    switch (block[4]) {
        case OP_SPLIT:
            if (p1 <= 1) state_.split = p1 == 1;
            break;
        case OP_RECALL_MEMORY:
            if (p1 < MEMORY_COUNT) {
                state_.channel = p1;
                state_.memory_mode = true;
                // Must follow the two assignments, as operating() picks the record by memory_mode
                // and channel.
                clarifier_rebase();
            }
            break;
        case OP_VFO_TO_MEMORY:
            // Stores the VFO even in memory mode, and leaves the selected channel as it is.
            if (p1 < MEMORY_COUNT) state_.memories[p1] = vfo();
            break;
        case OP_SELECT_VFO:
            vfo_select(p1);
            break;
        case OP_CLARIFIER:
            clarifier_switch(p1);
            break;
        case OP_SET_FREQ:
            freq_set(block);
            break;
        case OP_SET_MODE:
            // The bound matters beyond this line: image uses the stored mode as an index into
            // MODE_CODES.
            if (p1 < std::size(MODE_CODES) && !state_.memory_mode) vfo().mode = p1;
            break;
        default:  // OP_SERIES_START and unknown opcodes change nothing
            break;
    }
}

// The clarifier when on, else the VFO in use; a memory is changed only by storing into it.
void Ft747Sim::freq_set(const std::uint8_t* block) {
    std::uint32_t freq = 0;
    if (!block_freq(block, freq)) return;
    if (state_.clarifier) {
        state_.clarifier_freq = freq;
    } else if (!state_.memory_mode) {
        vfo().freq = freq;
    }
}

Bytes Ft747Sim::image() const {
    // Zero-filled, so bytes that no field below covers are sent as 0.
    Bytes image(IMAGE_SIZE, 0);
    image[OFF_FLAGS] = static_cast<std::uint8_t>(
        (state_.split ? FLAG_SPLIT : 0) | (state_.clarifier ? FLAG_CLARIFIER : 0) |
        (state_.vfo_b ? FLAG_VFO_B : 0) | (state_.memory_mode ? FLAG_MEMORY : 0));
    raw_freq_put(image, OFF_DISPLAY_FREQ,
                 state_.clarifier ? state_.clarifier_freq : operating().freq);
    // The clarifier has no mode of its own, so the mode comes from the record beneath it.
    image[OFF_DISPLAY_MODE] = MODE_CODES[operating().mode];
    for (int i = 0; i < VFO_COUNT; ++i)
        record_put(image, OFF_VFO + RECORD_SIZE * i, state_.vfos[i]);
    image[OFF_MEMORY_CHANNEL] = channel_bcd(state_.channel);
    for (int k = 0; k < MEMORY_COUNT; ++k) {
        // The last record starts at 25 + 8 * 19 = 177 and ends at 184, well inside the image.
        record_put(image, OFF_MEMORY + RECORD_SIZE * k, state_.memories[k]);
    }
    return image;
}

}  // namespace

std::unique_ptr<SimModel> ft747_sim_create() {
    return std::make_unique<Ft747Sim>();
}

}  // namespace radiosim
