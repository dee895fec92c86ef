// The FT-757GX/II radio image: the radio's 75-byte status with each record's frequency put in
// the program's byte order (most significant first).
#pragma once

#include <cstdint>

#include "models/ft757ii/ft757ii_driver.h"

constexpr int FT757II_STATUS_LENGTH = 75;

struct Ft757iiImage {
    uint8_t bytes[FT757II_STATUS_LENGTH];
};

extern Ft757iiImage ft757ii_image;  // written by the CAT engine and by the operations that succeed

// Offsets into the image.
constexpr int FT757II_IMAGE_FLAGS = 0;
constexpr int FT757II_IMAGE_MEMORY_CHANNEL = 4;
constexpr int FT757II_IMAGE_RECORDS = 5;  // 14 records: spare, VFO-A, VFO-B, clarifier, memories
constexpr int FT757II_RECORD_COUNT = 14;
constexpr int FT757II_RECORD_SIZE = 5;  // 4 frequency bytes, the mode byte
constexpr int FT757II_RECORD_MODE = 4;

constexpr uint8_t FT757II_FLAG_SPLIT = 0x02;
constexpr uint8_t FT757II_FLAG_CLARIFIER = 0x04;
constexpr uint8_t FT757II_FLAG_VFO_B = 0x08;
constexpr uint8_t FT757II_FLAG_MEMORY = 0x10;
constexpr uint8_t FT757II_FLAG_COVERAGE = 0x40;  // set: Gen

constexpr int FT757II_MEMORY_CHANNELS = 10;
constexpr int FT757II_MODE_COUNT = 6;
constexpr uint8_t FT757II_MODE_MASK = 0x07;

// Where a slot's record lies in the image now; -1 for an unknown code.
int ft757ii_image_record_offset(SlotCode slot);

// The status reply, copied over the image, into the program's form.
void ft757ii_decode_status();

void ft757ii_copy_freq(SlotCode slot, uint8_t* out4);
// Into the image only, no traffic: 0, or -1 for a slot without a record.
int ft757ii_image_put_freq(const uint8_t* bcd4, SlotCode slot);

inline uint8_t ft757ii_image_byte(int offset) {
    return ft757ii_image.bytes[offset];
}

inline bool ft757ii_flag(uint8_t flag) {
    return (ft757ii_image.bytes[FT757II_IMAGE_FLAGS] & flag) != 0;
}

inline void ft757ii_flag_set(uint8_t flag, bool on) {
    uint8_t& flags = ft757ii_image.bytes[FT757II_IMAGE_FLAGS];
    flags = static_cast<uint8_t>(on ? flags | flag : flags & ~flag);
}
