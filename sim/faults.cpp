/*
 * Decides, from the options and a block's number, which faults spoil the exchange; it keeps no
 * state, so the caller must do the counting.
 */
#include "sim/faults.h"

namespace radiosim {

namespace {

// The limit itself is still unaffected: with 3, blocks 1 to 3 pass and 4 is the first hit. An
// unset limit never hits.
bool after(const std::optional<std::uint64_t>& limit, std::uint64_t block_index) {
    return limit && block_index > *limit;
}

}  // namespace

bool fault_silent(const FaultOptions& faults, std::uint64_t block_index) {
    return faults.silent || after(faults.silent_after, block_index);
}

void fault_shape(const FaultOptions& faults, std::uint64_t block_index, Answer& answer) {
    if (answer.kind == AnswerKind::ECHO && !answer.bytes.empty() &&
        (faults.wrong_echo || after(faults.wrong_echo_after, block_index))) {
        // Flips only the top bit, so 0x01 becomes 0x81.
        answer.bytes.back() ^= WRONG_ECHO_FLIP;
    }
    if (faults.drop_answer && block_index == *faults.drop_answer) answer.bytes.clear();
    if (answer.kind == AnswerKind::REPLY && faults.cut_reply &&
        answer.bytes.size() > *faults.cut_reply) {
        // The size test lets this only shorten a reply, never pad it with zeros.
        answer.bytes.resize(*faults.cut_reply);
    }
}

bool fault_vanish_due(const FaultOptions& faults, std::uint64_t block_index) {
    return faults.vanish_after && block_index == *faults.vanish_after;
}

bool fault_power_cycle_due(const FaultOptions& faults, std::uint64_t block_index) {
    return faults.power_cycle_after && block_index == *faults.power_cycle_after;
}

}  // namespace radiosim
