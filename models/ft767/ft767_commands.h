// The FT-767GX's CAT opcodes and the parameters of its 0x0A command.
#pragma once

#include <cstdint>

constexpr uint8_t FT767_OP_CAT = 0x00;     // P1 0 on, 1 off
constexpr uint8_t FT767_OP_STATUS = 0x01;  // the whole status
constexpr uint8_t FT767_OP_SET_FREQ = 0x08;
constexpr uint8_t FT767_OP_SELECT = 0x09;  // P1 0 VFO-A, 1 VFO-B, 2 MEM
constexpr uint8_t FT767_OP_FUNCTION = 0x0A;
constexpr uint8_t FT767_OP_SET_TONE = 0x0C;
constexpr uint8_t FT767_OP_STATUS_REQUEST = 0x0B;  // after each echo

// FT767_OP_FUNCTION parameters: 0x00..0x09 recall a channel, 0x10 + mode set the mode.
constexpr uint8_t FT767_FN_MODE_0 = 0x10;
constexpr uint8_t FT767_FN_HAM = 0x20, FT767_FN_GEN = 0x21;
constexpr uint8_t FT767_FN_SPLIT = 0x30, FT767_FN_CLARIFIER = 0x40;  // toggles
constexpr uint8_t FT767_FN_BRACKET = 0x70;  // around a memory change through the VFO
constexpr uint8_t FT767_FN_PROBE = 0x80;    // before the module probe

// Commands alone: 0 done, -1 failed.
int ft767_set_freq_bcd(const uint8_t* bcd4);
int ft767_set_mode(int mode);
int ft767_set_tone(const char* digits, bool c_flag);
int ft767_function(uint8_t param);  // the 0x0A command with this first parameter
