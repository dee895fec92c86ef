// The FT-757GX's CAT opcodes; all but the frequency are toggles or steps.
#pragma once

#include <cstdint>

constexpr uint8_t FT757_OP_SPLIT = 0x01;
constexpr uint8_t FT757_OP_VFO_OR_MEMORY = 0x02;
constexpr uint8_t FT757_OP_VFO_A_OR_B = 0x05;
constexpr uint8_t FT757_OP_MEMORY_UP = 0x07;
constexpr uint8_t FT757_OP_MEMORY_DOWN = 0x08;
constexpr uint8_t FT757_OP_CLARIFIER = 0x09;
constexpr uint8_t FT757_OP_SET_FREQ = 0x0A;  // P1..P4 the frequency, most significant first
constexpr uint8_t FT757_OP_SWAP = 0x0B;      // the current VFO and the current memory channel

// A command with P1 to P4 zero, and the frequency command: 0 done, -1 failed.
int ft757_send(uint8_t opcode);
int ft757_set_freq_bcd(const uint8_t* bcd4);
