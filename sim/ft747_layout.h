// The FT-747GX status image layout and codes, as the radio sends them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace radiosim::ft747 {

constexpr std::size_t IMAGE_SIZE = 344;
constexpr int MEMORY_COUNT = 20;

// Status image offsets.
constexpr std::size_t OFF_FLAGS = 0;
constexpr std::size_t OFF_DISPLAY_FREQ = 2;
constexpr std::size_t OFF_VFO = 7;  // VFO-A, then VFO-B
constexpr std::size_t OFF_MEMORY_CHANNEL = 23;
constexpr std::size_t OFF_DISPLAY_MODE = 24;
constexpr std::size_t OFF_MEMORY = 25;
// VFO and memory records: 8 bytes, the frequency at 2, the mode at 6.
constexpr std::size_t RECORD_SIZE = 8;
constexpr std::size_t RECORD_FREQ = 2;
constexpr std::size_t RECORD_MODE = 6;

constexpr std::uint8_t FLAG_SPLIT = 0x02;
constexpr std::uint8_t FLAG_CLARIFIER = 0x04;
constexpr std::uint8_t FLAG_VFO_B = 0x08;
constexpr std::uint8_t FLAG_MEMORY = 0x10;

constexpr std::uint8_t OP_SPLIT = 0x01;
constexpr std::uint8_t OP_RECALL_MEMORY = 0x02;
constexpr std::uint8_t OP_VFO_TO_MEMORY = 0x03;
constexpr std::uint8_t OP_SELECT_VFO = 0x05;
constexpr std::uint8_t OP_CLARIFIER = 0x09;
constexpr std::uint8_t OP_SET_FREQ = 0x0A;
constexpr std::uint8_t OP_SET_MODE = 0x0C;
constexpr std::uint8_t OP_SERIES_START = 0x0E;
constexpr std::uint8_t OP_STATUS_REQUEST = 0x10;

constexpr const char* MODE_NAMES[] = {"LSB", "USB", "CWW", "CWN", "AMW", "AMN", "FMW", "FMN"};
// The mode byte the radio sends for each mode index.
constexpr std::uint8_t MODE_CODES[] = {0x10, 0x08, 0x04, 0x84, 0x02, 0x82, 0x01, 0x81};
constexpr std::uint8_t MODE_LSB = 0;
constexpr std::uint8_t MODE_USB = 1;
constexpr std::uint8_t MODE_CWW = 2;
constexpr std::uint8_t MODE_CWN = 3;
constexpr std::uint8_t MODE_AMW = 4;
constexpr std::uint8_t MODE_AMN = 5;
constexpr std::uint8_t MODE_FMW = 6;
constexpr std::uint8_t MODE_FMN = 7;

}  // namespace radiosim::ft747
