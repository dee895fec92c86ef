// FT-980 CAT opcodes and the first-parameter codes of the select command.
#pragma once

#include <cstdint>

constexpr uint8_t OPCODE_CAT_SWITCH = 0x00;  // toggles the radio's CAT mode
constexpr uint8_t OPCODE_READ_STATUS = 0x01;
constexpr uint8_t OPCODE_FSK_SHIFT = 0x06;
constexpr uint8_t OPCODE_SET_FREQ = 0x08;
constexpr uint8_t OPCODE_STATUS_REQUEST =
    0x0B;  // asks for the answer to the command before  // four BCD bytes in the parameters
constexpr uint8_t OPCODE_SELECT = 0x0A;  // what is selected is in the first parameter

constexpr uint8_t SELECT_MODE_0 = 16;  // mode code m is SELECT_MODE_0 + m
constexpr uint8_t SELECT_SPLIT_RXM = 28;
constexpr uint8_t SELECT_SPLIT_RXV = 29;
constexpr uint8_t SELECT_MEM = 30;
constexpr uint8_t SELECT_VFO = 31;
constexpr uint8_t SELECT_GEN_VFO = 33;
constexpr uint8_t SELECT_HAM_VFO = 34;
constexpr uint8_t SELECT_CLARIFIER = 39;     // toggles the clarifier
constexpr uint8_t SELECT_STORE_MEMORY = 41;  // current VFO into the current memory channel

// Commands alone: 0 done, -1 failed.
int radio_set_freq_bcd(const uint8_t* bcd4);
int radio_set_mode(int mode);
