// The wire faults radiosim can play; blocks are counted from 1, status requests included.
#pragma once

#include <cstdint>

#include "sim/model.h"
#include "sim/sim_options.h"

namespace radiosim {

// The value of the junk bytes that --stale leaves in the client's receiver.
constexpr std::uint8_t STALE_BYTE = 0xFF;
// What --wrong-echo does to the last byte of an echo.
constexpr std::uint8_t WRONG_ECHO_FLIP = 0x80;

// A silent radio neither acts on the block nor answers it.
bool fault_silent(const FaultOptions& faults, std::uint64_t block_index);
// Spoils the answer to block block_index as the faults ask.
void fault_shape(const FaultOptions& faults, std::uint64_t block_index, Answer& answer);
// The device goes away once the answer to this block is out.
bool fault_vanish_due(const FaultOptions& faults, std::uint64_t block_index);
// The radio is switched off and on once it has acted on this block.
bool fault_power_cycle_due(const FaultOptions& faults, std::uint64_t block_index);

}  // namespace radiosim
