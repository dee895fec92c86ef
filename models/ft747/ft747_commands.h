// The FT-747GX's CAT opcodes.
#pragma once

#include <cstdint>

constexpr uint8_t FT747_OP_SPLIT = 0x01;           // P1 0 off, 1 on
constexpr uint8_t FT747_OP_RECALL_MEMORY = 0x02;   // P1 channel 0..19
constexpr uint8_t FT747_OP_VFO_TO_MEMORY = 0x03;   // P1 channel 0..19
constexpr uint8_t FT747_OP_SELECT_VFO = 0x05;      // P1 0 VFO-A, 1 VFO-B; VFO mode
constexpr uint8_t FT747_OP_CLARIFIER = 0x09;       // P1 0 off, 1 on
constexpr uint8_t FT747_OP_SET_FREQ = 0x0A;        // P1..P4 the frequency, most significant first
constexpr uint8_t FT747_OP_SET_MODE = 0x0C;        // P1 mode index 0..7

// The frequency command alone: 0 done, -1 failed.
int ft747_set_freq_bcd(const uint8_t* bcd4);
