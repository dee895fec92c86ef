// The FT-747GX radio image: the radio's 344-byte status, decoded in place (frequencies in
// 10 Hz units, modes as indexes, the channel as a plain number).
#pragma once

#include <cstdint>

#include "models/ft747/ft747_driver.h"

constexpr int FT747_STATUS_LENGTH = 344;

struct Ft747Image {
    uint8_t bytes[FT747_STATUS_LENGTH];
};

extern Ft747Image ft747_image;  // written by the CAT engine and by the operations that succeed

// Offsets into the image.
constexpr int FT747_IMAGE_FLAGS = 0;
constexpr int FT747_IMAGE_DISPLAY_FREQ = 2;
constexpr int FT747_IMAGE_VFO_A = 7;
constexpr int FT747_IMAGE_VFO_B = 15;
constexpr int FT747_IMAGE_MEMORY_CHANNEL = 23;
constexpr int FT747_IMAGE_DISPLAY_MODE = 24;
constexpr int FT747_IMAGE_MEMORY_RECORDS = 25;  // record k at 25 + 8k
constexpr int FT747_RECORD_SIZE = 8;
constexpr int FT747_RECORD_FREQ = 2;
constexpr int FT747_RECORD_MODE = 6;

constexpr uint8_t FT747_FLAG_SPLIT = 0x02;
constexpr uint8_t FT747_FLAG_CLARIFIER = 0x04;
constexpr uint8_t FT747_FLAG_VFO_B = 0x08;
constexpr uint8_t FT747_FLAG_MEMORY = 0x10;

constexpr int FT747_MEMORY_CHANNELS = 20;
constexpr int FT747_MODE_COUNT = 8;
// The radio's mode byte of each mode index.
constexpr uint8_t FT747_MODE_CODES[FT747_MODE_COUNT] = {0x10, 0x08, 0x04, 0x84,
                                                        0x02, 0x82, 0x01, 0x81};
constexpr uint8_t FT747_MODE_MASK = 0x9F;  // bits the radio may set beside the mode

// Where a slot's record, frequency and mode lie in the image now; -1 for an unknown code.
int ft747_image_record_offset(SlotCode slot);
int ft747_image_freq_offset(SlotCode slot);
int ft747_image_mode_offset(SlotCode slot);

// The status reply, copied over the image, into the program's form.
void ft747_decode_status();

void ft747_copy_freq(SlotCode slot, uint8_t* out4);
// Into the image only, no traffic: 0, or -1 for a slot without a frequency.
int ft747_image_put_freq(const uint8_t* bcd4, SlotCode slot);

inline uint8_t ft747_image_byte(int offset) {
    return ft747_image.bytes[offset];
}

inline bool ft747_flag(uint8_t flag) {
    return (ft747_image.bytes[FT747_IMAGE_FLAGS] & flag) != 0;
}

inline void ft747_flag_set(uint8_t flag, bool on) {
    uint8_t& flags = ft747_image.bytes[FT747_IMAGE_FLAGS];
    flags = static_cast<uint8_t>(on ? flags | flag : flags & ~flag);
}
