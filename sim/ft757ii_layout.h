// The FT-757GX/II status image layout and codes, as the radio sends them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace radiosim::ft757ii {

constexpr std::size_t IMAGE_SIZE = 75;
constexpr int MEMORY_COUNT = 10;

// Status image offsets. The record at 5 and the bytes 1..3 are not used (sent as 0).
constexpr std::size_t OFF_FLAGS = 0;
constexpr std::size_t OFF_MEMORY_CHANNEL = 4;
constexpr std::size_t OFF_VFO = 10;  // VFO-A, then VFO-B
constexpr std::size_t OFF_CLARIFIER = 20;
constexpr std::size_t OFF_MEMORY = 25;
// Records: 5 bytes, the frequency least significant byte first at 0, the mode at 4.
constexpr std::size_t RECORD_SIZE = 5;
constexpr std::size_t RECORD_FREQ = 0;
constexpr std::size_t RECORD_MODE = 4;

constexpr std::uint8_t FLAG_SPLIT = 0x02;
constexpr std::uint8_t FLAG_CLARIFIER = 0x04;
constexpr std::uint8_t FLAG_VFO_B = 0x08;
constexpr std::uint8_t FLAG_MEMORY = 0x10;
constexpr std::uint8_t FLAG_COVERAGE_GEN = 0x40;

constexpr std::uint8_t OP_SPLIT = 0x01;
constexpr std::uint8_t OP_RECALL_MEMORY = 0x02;
constexpr std::uint8_t OP_SELECT_VFO = 0x05;
constexpr std::uint8_t OP_MEMORY_TO_VFO = 0x06;
constexpr std::uint8_t OP_MEMORY_UP = 0x07;
constexpr std::uint8_t OP_MEMORY_DOWN = 0x08;
constexpr std::uint8_t OP_CLARIFIER = 0x09;
constexpr std::uint8_t OP_SET_FREQ = 0x0A;
constexpr std::uint8_t OP_EXCHANGE = 0x0B;
constexpr std::uint8_t OP_SET_MODE = 0x0C;
constexpr std::uint8_t OP_COVERAGE = 0x0D;
constexpr std::uint8_t OP_SERIES_START = 0x0E;
constexpr std::uint8_t OP_STATUS_REQUEST = 0x10;

// The mode byte is the index into these names.
constexpr const char* MODE_NAMES[] = {"LSB", "USB", "CWW", "CWN", "AM", "FM"};
constexpr std::uint8_t MODE_LSB = 0;
constexpr std::uint8_t MODE_USB = 1;
constexpr std::uint8_t MODE_CWW = 2;
constexpr std::uint8_t MODE_CWN = 3;
constexpr std::uint8_t MODE_AM = 4;
constexpr std::uint8_t MODE_FM = 5;

}  // namespace radiosim::ft757ii
