// The FT-980 status image layout, codes and frequency tables, as the simulator uses them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace radiosim::ft980 {

// The 52 bytes before the memories plus 16 channels of 6 bytes: 52 + 96 = 148.
constexpr std::size_t IMAGE_SIZE = 148;
constexpr int MEMORY_COUNT = 16;

// Status image offsets.
constexpr std::size_t OFF_FLAGS = 0;
// Four BCD bytes, 1 to 4, so the flags and this frequency make up the first five bytes of the
// image.
constexpr std::size_t OFF_DISPLAY_FREQ = 1;
constexpr std::size_t OFF_DISPLAY_MODE = 5;
// The band byte follows the mode byte here, in the VFO fields and in a memory record; display_sync
// relies on that.
constexpr std::size_t OFF_DISPLAY_BAND = 6;
constexpr std::size_t OFF_MEMORY_CHANNEL = 15;
constexpr std::size_t OFF_SPLIT_MODE = 18;
constexpr std::size_t OFF_CLARIFIER_FLAGS = 20;
constexpr std::size_t OFF_MEM_TUNE_FLAG = 21;
constexpr std::size_t OFF_FSK_SHIFT = 23;
constexpr std::size_t OFF_CAT_FLAG = 26;
constexpr std::size_t OFF_MEM_TUNE_FREQ = 30;
// The memory side's clarifier frequency; OFF_CLARIFIER holds the VFO side's.
constexpr std::size_t OFF_MEM_CLAR_FREQ = 34;
constexpr std::size_t OFF_VFO_MODE = 38;
constexpr std::size_t OFF_VFO_BAND = 39;
// The two VFOs have a frequency each but share one mode byte, and OFF_VFO_BAND tells which is in
// use.
constexpr std::size_t OFF_HAM_VFO = 40;
constexpr std::size_t OFF_GEN_VFO = 44;
constexpr std::size_t OFF_CLARIFIER = 48;
constexpr std::size_t OFF_MEMORY = 52;  // 6 bytes a channel: mode, band, frequency
constexpr std::size_t MEMORY_RECORD = 6;

constexpr std::uint8_t FLAG_VFO = 0x20;
constexpr std::uint8_t FLAG_SPLIT = 0x08;
// The same bit value as FLAG_VFO, but it belongs in the byte at OFF_CLARIFIER_FLAGS.
constexpr std::uint8_t CLARIFIER_ON = 0x20;
constexpr std::uint8_t BAND_GEN = 0x00;
constexpr std::uint8_t BAND_HAM = 0x80;

constexpr std::uint8_t SPLIT_OFF_VFO = 0;
constexpr std::uint8_t SPLIT_OFF_MEM = 1;
constexpr std::uint8_t SPLIT_RXM = 2;
constexpr std::uint8_t SPLIT_RXV = 3;

constexpr std::uint8_t OP_CAT_SWITCH = 0x00;
constexpr std::uint8_t OP_STEP_UP = 0x02;
constexpr std::uint8_t OP_STEP_DOWN = 0x03;
constexpr std::uint8_t OP_SET_FSK_SHIFT = 0x06;
constexpr std::uint8_t OP_SET_FREQ = 0x08;
constexpr std::uint8_t OP_FUNCTION = 0x0A;
constexpr std::uint8_t OP_STATUS_REQUEST = 0x0B;

// First parameter of OP_FUNCTION.
constexpr std::uint8_t FN_MODE_FIRST = 16;
// Parameters 16 to 23 stand for mode codes 0 to 7, so 22 selects FSK, code 6.
constexpr std::uint8_t FN_MODE_LAST = 23;
constexpr std::uint8_t FN_SPLIT_RXM = 28;
constexpr std::uint8_t FN_SPLIT_RXV = 29;
constexpr std::uint8_t FN_MEM = 30;
constexpr std::uint8_t FN_VFO = 31;
constexpr std::uint8_t FN_GEN_VFO = 33;
constexpr std::uint8_t FN_HAM_VFO = 34;
constexpr std::uint8_t FN_CLARIFIER = 39;
constexpr std::uint8_t FN_STORE = 41;

// Opcodes that only store their parameter in a byte of the image.
struct SettingByte {
    std::uint8_t opcode;
    std::size_t offset;
};
// The offsets must agree with the ones reply_parts sends back for the same opcodes.
constexpr SettingByte SETTING_BYTES[] = {{0x04, 22}, {0x05, 25}, {0x07, 24}, {0x09, 28}};

constexpr std::uint8_t FSK_SHIFT_CODES[] = {0x00, 0xC0, 0x40, 0x80};

// The position is the mode code stored in the image, so the order must match the constants below.
constexpr const char* MODE_NAMES[] = {"LSB", "USB", "CWW", "CWN", "AMW", "AMN", "FSK", "FM"};
constexpr std::uint8_t MODE_LSB = 0;
constexpr std::uint8_t MODE_USB = 1;
constexpr std::uint8_t MODE_CWN = 3;
constexpr std::uint8_t MODE_AMW = 4;
constexpr std::uint8_t MODE_AMN = 5;
constexpr std::uint8_t MODE_FSK = 6;
constexpr std::uint8_t MODE_FM = 7;

// Ham bands in 10 Hz units.
struct FreqRange {
    std::uint32_t low, high;  // high excluded
};
constexpr FreqRange HAM_BANDS[] = {
    {150000, 200000},   {350000, 400000},   {700000, 750000},   {1000000, 1050000},
    {1400000, 1450000}, {1800000, 1850000}, {2100000, 2150000}, {2450000, 2500000},
    {2800000, 2850000}, {2850000, 2900000}, {2900000, 2950000}, {2950000, 3000000},
};

// The upper limit is outside the band: 1400000 counts as ham, 1450000 does not.
inline bool freq_in_ham_band(std::uint32_t f) {
    for (const FreqRange& r : HAM_BANDS) {
        if (f >= r.low && f < r.high) return true;
    }
    return false;
}

}  // namespace radiosim::ft980
