/*
 * Simulates a receive-only FT-757GX with ten frequencies, four flags and a channel number. Start
 * options write straight into these members, and blocks then reach command_apply through
 * block_answer, which returns an empty answer. Most commands are toggles or steps without a
 * parameter, so their effect depends on the state before them. The result can be seen through
 * image, which packs the members into a fixed byte layout.
 */
#include "sim/ft757_sim.h"

#include <array>
#include <utility>

#include "sim/freq.h"
#include "sim/sim_files.h"
#include "sim/start_parse.h"

namespace radiosim {

namespace {

constexpr std::size_t BLOCK_SIZE = 5;
constexpr int CHANNELS = 8;       // numbered 1 to 8
// The order is shared by START_FREQS, freqs_ and image: index 0 and 1 are the VFOs, 2 to 9 the
// channels 1 to 8.
constexpr int RECORDS = 2 + CHANNELS;  // VFO-A, VFO-B, then the channels
constexpr std::uint32_t FREQ_LOW = 50000;  // 0.500.00: the radio tunes from there

constexpr std::uint8_t OP_SPLIT = 0x01, OP_VFO_OR_MEMORY = 0x02, OP_VFO_A_OR_B = 0x05,
                       OP_MEMORY_UP = 0x07, OP_MEMORY_DOWN = 0x08, OP_CLARIFIER = 0x09,
                       OP_SET_FREQ = 0x0A, OP_SWAP = 0x0B;

// State file bytes: flags, the channel (1 to 8), then each record's frequency as 4 BCD bytes,
// most significant first.
constexpr std::uint8_t FLAG_SPLIT = 0x01, FLAG_CLARIFIER = 0x02, FLAG_VFO_B = 0x04,
                       FLAG_MEMORY = 0x08;

constexpr std::array<std::uint32_t, RECORDS> START_FREQS = {
    1420000, 705000, 185000, 375000, 704000, 1012000, 1425000, 1810000, 2130000, 2850000};

class Ft757Sim final : public SimModel {
public:
    bool option_known(std::string_view name) const override {
        constexpr std::string_view NAMES[] = {"mode", "vfo", "channel"};
        return start_name_listed(NAMES, name);
    }
    std::string option_set(std::string_view name, std::string_view value) override {
        bool ok = false;
        if (name == "mode") {
            ok = start_choice_parse(value, "vfo", "mem", memory_mode_);
        } else if (name == "vfo") {
            ok = start_choice_parse(value, "a", "b", vfo_b_);
        } else if (name == "channel") {
            int channel = 0;
            // The parser's limit is exclusive, so 9 lets 8 through; 0 would pass too and is
            // refused here. The local variable keeps a refused 0 out of channel_.
            ok = start_channel_parse(value, CHANNELS + 1, channel) && channel >= 1;
            if (ok) channel_ = channel;
        }
        return ok ? std::string() : start_value_error(name, value);
    }
    const char* option_usage() const override {
        return "ft757 options:\n"
               "  --mode vfo|mem  --vfo a|b  --channel N (1..8)  (it answers nothing)\n";
    }
    // Nothing is left to do, as option_set has already changed the live state.
    void start() override {}

    std::size_t block_size() const override { return BLOCK_SIZE; }
    Answer block_answer(const std::uint8_t* block) override {
        command_apply(block);
        return {};
    }
    std::string block_log_line(const std::uint8_t* block) const override {
        return log_block_line(block);
    }
    Bytes image() const override;

private:
    // Returns a reference, so that set frequency and swap can write through it.
    std::uint32_t& vfo() { return freqs_[vfo_b_ ? 1 : 0]; }
    // Channels count from 1 and follow the two VFOs: channel 1 is index 2, channel 8 is index 9.
    std::uint32_t& memory() { return freqs_[1 + channel_]; }
    void command_apply(const std::uint8_t* block);

    std::array<std::uint32_t, RECORDS> freqs_ = START_FREQS;
    bool split_ = false, clarifier_ = false, vfo_b_ = false, memory_mode_ = false;
    // Must stay within 1 to 8: with 0, memory() would reach VFO-B, and with 9 it would run past
    // the array.
    int channel_ = 1;
};

// block is in wire order: P4, P3, P2, P1, then the opcode. Memory mode takes no split.
void Ft757Sim::command_apply(const std::uint8_t* block) {
    switch (block[4]) {
        case OP_SPLIT:
            if (!memory_mode_) split_ = !split_;
            break;
        case OP_VFO_OR_MEMORY:
            memory_mode_ = !memory_mode_;
            // Leaving memory mode later does not bring the split back.
            if (memory_mode_) split_ = false;
            break;
        case OP_VFO_A_OR_B:
            vfo_b_ = !vfo_b_;
            break;
        case OP_MEMORY_UP:
            // Steps up with wrap: 3 gives 4, and 8 gives 8 % 8 + 1 = 1.
            channel_ = channel_ % CHANNELS + 1;
            break;
        case OP_MEMORY_DOWN:
            // Steps down with wrap: 5 gives 11 % 8 + 1 = 4, and 1 gives 7 % 8 + 1 = 8. Adding
            // CHANNELS keeps the left side of % from going negative.
            channel_ = (channel_ + CHANNELS - 2) % CHANNELS + 1;
            break;
        case OP_CLARIFIER:
            if (!memory_mode_) clarifier_ = !clarifier_;
            break;
        case OP_SET_FREQ: {
            // The wire has the least significant byte first, freq_from_bcd wants the most
            // significant first. 14.200.00 arrives as 00 00 42 01 and is turned into 01 42 00 00.
            const std::uint8_t bcd[4] = {block[3], block[2], block[1], block[0]};
            std::uint32_t freq = 0;
            // The decode has to come first: freq is complete only when it succeeds. A frequency
            // out of range leaves the record unchanged.
            if (freq_from_bcd(bcd, freq) && freq >= FREQ_LOW && freq < FREQ_LIMIT)
                (memory_mode_ ? memory() : vfo()) = freq;
            break;
        }
        case OP_SWAP:
            // Works in both modes and exchanges the contents; the selected VFO and channel stay
            // selected.
            std::swap(vfo(), memory());
            break;
        default:
            break;
    }
}

Bytes Ft757Sim::image() const {
    Bytes bytes(2 + 4 * RECORDS);
    bytes[0] = static_cast<std::uint8_t>((split_ ? FLAG_SPLIT : 0) |
                                         (clarifier_ ? FLAG_CLARIFIER : 0) |
                                         (vfo_b_ ? FLAG_VFO_B : 0) | (memory_mode_ ? FLAG_MEMORY : 0));
    bytes[1] = static_cast<std::uint8_t>(channel_);
    // Record r starts at 2 + 4 * r, so channel 8 (r = 9) fills bytes 38 to 41, the last of 42.
    for (int r = 0; r < RECORDS; ++r) freq_to_bcd(freqs_[r], &bytes[2 + 4 * r]);
    return bytes;
}

}  // namespace

std::unique_ptr<SimModel> ft757_sim_create() {
    return std::make_unique<Ft757Sim>();
}

}  // namespace radiosim
