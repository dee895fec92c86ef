// The FT-767GX status image layout, command codes, modes and tones, as the radio sends them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace radiosim::ft767 {

constexpr std::size_t IMAGE_SIZE = 86;
constexpr int MEMORY_COUNT = 10;

// Status image offsets.
constexpr std::size_t OFF_FLAGS = 0;
constexpr std::size_t OFF_DISPLAY_FREQ = 1;
constexpr std::size_t OFF_DISPLAY_TONE = 5;
constexpr std::size_t OFF_DISPLAY_MODE = 6;
constexpr std::size_t OFF_MEMORY_CHANNEL = 7;
constexpr std::size_t OFF_CLARIFIER = 8;
constexpr std::size_t OFF_VFO = 14;  // VFO-A, then VFO-B
constexpr std::size_t OFF_MEMORY = 26;
// Records: the frequency as 8 BCD digits of 10 Hz, most significant first, the tone index, the
// mode code.
constexpr std::size_t RECORD_SIZE = 6;
constexpr std::size_t RECORD_TONE = 4;
constexpr std::size_t RECORD_MODE = 5;

constexpr std::uint8_t FLAG_CAT = 0x80;
constexpr std::uint8_t FLAG_CLARIFIER = 0x40;
constexpr std::uint8_t FLAG_MEMORY = 0x20;
constexpr std::uint8_t FLAG_VFO_B = 0x10;
constexpr std::uint8_t FLAG_SPLIT = 0x08;
constexpr std::uint8_t FLAG_COVERAGE_GEN = 0x02;

constexpr std::uint8_t OP_CAT_SWITCH = 0x00;
constexpr std::uint8_t OP_READ_STATUS = 0x01;
constexpr std::uint8_t OP_SET_FREQ = 0x08;
constexpr std::uint8_t OP_SELECT = 0x09;
constexpr std::uint8_t OP_FUNCTION = 0x0A;
constexpr std::uint8_t OP_STATUS_REQUEST = 0x0B;
constexpr std::uint8_t OP_SET_TONE = 0x0C;

// P1 of OP_CAT_SWITCH and OP_SELECT.
constexpr std::uint8_t CAT_ON = 0;
constexpr std::uint8_t CAT_OFF = 1;
constexpr std::uint8_t SELECT_MEMORY = 2;

// P1 of OP_FUNCTION; channels 0..9 come first.
constexpr std::uint8_t FN_MODE_FIRST = 0x10;
constexpr std::uint8_t FN_HAM_COVERAGE = 0x20;
constexpr std::uint8_t FN_GEN_COVERAGE = 0x21;
constexpr std::uint8_t FN_SPLIT = 0x30;
constexpr std::uint8_t FN_CLARIFIER = 0x40;
constexpr std::uint8_t FN_MEMORY_TO_VFO = 0x50;
constexpr std::uint8_t FN_VFO_TO_MEMORY = 0x60;
constexpr std::uint8_t FN_EXCHANGE = 0x70;
constexpr std::uint8_t FN_CLARIFIER_CLEAR = 0x80;

// The mode code is the index into these names.
constexpr const char* MODE_NAMES[] = {"LSB", "USB", "CW", "AM", "FM", "FSK"};
constexpr std::uint8_t MODE_COUNT = std::size(MODE_NAMES);
constexpr std::uint8_t MODE_LSB = 0;
constexpr std::uint8_t MODE_USB = 1;
constexpr std::uint8_t MODE_CW = 2;
constexpr std::uint8_t MODE_AM = 3;
constexpr std::uint8_t MODE_FM = 4;
constexpr std::uint8_t MODE_FSK = 5;

// The tone index is the index into these names; a leading 'C' marks the tones sent with P3 = 1.
constexpr const char* TONE_NAMES[] = {
    "067.0", "071.9", "077.0", "082.5", "088.5", "094.8", "100.0", "103.5", "107.2",
    "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2",
    "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2", "192.8", "203.5",
    "210.7", "218.1", "225.7", "233.6", "241.8", "250.3", "C67.0", "C71.9", "C74.7",
    "C77.0", "C79.7", "C82.5", "C85.4", "C88.5", "C91.5",
};
constexpr std::uint8_t TONE_067_0 = 0;
constexpr std::uint8_t TONE_088_5 = 4;
constexpr std::uint8_t TONE_100_0 = 6;
constexpr std::uint8_t TONE_123_0 = 12;

}  // namespace radiosim::ft767
