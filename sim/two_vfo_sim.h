// What the simulated two-VFO radios share as SimModels: the start options read into their state,
// 5-byte blocks, opcode last, logged opcode first and answered with the status image or nothing,
// and the commands that act alike on each: select VFO, the clarifier switch, the frequency sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/freq.h"
#include "sim/model.h"
#include "sim/sim_files.h"
#include "sim/two_vfo_start.h"

namespace radiosim {

template <std::size_t MEMORY_COUNT>
class TwoVfoSim : public SimModel {
public:
    TwoVfoSim(const TwoVfoState<MEMORY_COUNT>& start, const TwoVfoOptions& options)
        : state_(start), options_(options) {}

    bool option_known(std::string_view name) const final {
        return two_vfo_option_known(options_, name);
    }
    std::string option_set(std::string_view name, std::string_view value) final {
        return two_vfo_option_set(options_, state_, name, value);
    }
    const char* option_usage() const final { return options_.usage; }
    void start() final { clarifier_rebase(); }

    std::size_t block_size() const final { return 5; }
    // The status image for a block that asks for it; any other block is a command, not answered.
    Answer block_answer(const std::uint8_t* block) final {
        if (status_asked(block[4])) return {AnswerKind::REPLY, image()};
        command_apply(block);
        return {};
    }
    std::string block_log_line(const std::uint8_t* block) const final {
        return log_block_line(block);
    }

protected:
    // True for the opcodes answered with the status image.
    virtual bool status_asked(std::uint8_t opcode) const = 0;
    // block is in wire order: P4, P3, P2, P1, then the opcode.
    virtual void command_apply(const std::uint8_t* block) = 0;
    // Puts the clarifier at the frequency beneath it, where this radio starts it.
    virtual void clarifier_rebase() = 0;

    // VFO-A or VFO-B, leaving memory mode.
    void vfo_select(std::uint8_t p1) {
        if (p1 >= VFO_COUNT) return;
        state_.vfo_b = p1 == 1;
        state_.memory_mode = false;
        clarifier_rebase();
    }
    // 0 switches the clarifier off in any mode, 1 on in VFO mode only.
    void clarifier_switch(std::uint8_t p1) {
        if (p1 == 0) state_.clarifier = false;
        if (p1 == 1 && !state_.memory_mode && !state_.clarifier) {
            state_.clarifier = true;
            clarifier_rebase();
        }
    }
    // The frequency of a set-frequency block, 10 Hz BCD most significant in P1; false when it is
    // not BCD or out of range.
    static bool block_freq(const std::uint8_t* block, std::uint32_t& freq) {
        const std::uint8_t bcd[4] = {block[3], block[2], block[1], block[0]};
        return freq_from_bcd(bcd, freq) && freq_in_range(freq);
    }

    TwoVfoChannel& vfo() { return state_.vfos[state_.vfo_b]; }
    const TwoVfoChannel& vfo() const { return state_.vfos[state_.vfo_b]; }
    TwoVfoChannel& memory() { return state_.memories[state_.channel]; }
    const TwoVfoChannel& memory() const { return state_.memories[state_.channel]; }

    TwoVfoState<MEMORY_COUNT> state_;

private:
    TwoVfoOptions options_;
};

}  // namespace radiosim
