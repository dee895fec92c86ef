// The FT-757GX/II's CAT opcodes besides the status link's.
#pragma once

#include <cstdint>

constexpr uint8_t FT757II_OP_SPLIT = 0x01;           // P1 0 off, 1 on
constexpr uint8_t FT757II_OP_RECALL_MEMORY = 0x02;   // P1 channel 0..9
constexpr uint8_t FT757II_OP_SELECT_VFO = 0x05;      // P1 0 VFO-A, 1 VFO-B
constexpr uint8_t FT757II_OP_MEMORY_TO_VFO = 0x06;   // leaves memory mode
constexpr uint8_t FT757II_OP_MEMORY_UP = 0x07;
constexpr uint8_t FT757II_OP_MEMORY_DOWN = 0x08;
constexpr uint8_t FT757II_OP_CLARIFIER = 0x09;       // P1 0 off, 1 on
constexpr uint8_t FT757II_OP_SET_FREQ = 0x0A;        // P1..P4 the frequency, most significant first
constexpr uint8_t FT757II_OP_SWAP = 0x0B;            // the VFO and the current memory channel
constexpr uint8_t FT757II_OP_SET_MODE = 0x0C;        // P1 mode index 0..5
constexpr uint8_t FT757II_OP_COVERAGE = 0x0D;        // P1 0 Ham, 1 Gen

// Commands alone: 0 done, -1 failed. The exchange of the VFO and the memory channel also
// exchanges their records in the image.
int ft757ii_set_freq_bcd(const uint8_t* bcd4);
int ft757ii_swap_vfo_memory();
