// The FT-767GX radio image: the radio's 86-byte status, replies copied over its front.
#pragma once

#include <cstdint>

#include "models/ft767/ft767_driver.h"

constexpr int FT767_STATUS_LENGTH = 86;
constexpr int FT767_BLOCK_DELAY_MS = 25;  // before each block, the status request too

struct Ft767Image {
    uint8_t bytes[FT767_STATUS_LENGTH];
};

extern Ft767Image ft767_image;
// A reply has reached the image since the status frame was last loaded from it.
extern bool ft767_reply_since_load;

constexpr int FT767_IMAGE_FLAGS = 0;
constexpr int FT767_IMAGE_DISPLAY_FREQ = 1;
constexpr int FT767_IMAGE_DISPLAY_TONE = 5;
constexpr int FT767_IMAGE_DISPLAY_MODE = 6;
constexpr int FT767_IMAGE_MEMORY_CHANNEL = 7;
constexpr int FT767_IMAGE_CLARIFIER = 8;
constexpr int FT767_IMAGE_VFO_A = 14;
constexpr int FT767_IMAGE_VFO_B = 20;
constexpr int FT767_IMAGE_MEMORY_RECORDS = 26;  // record k at 26 + 6k
constexpr int FT767_RECORD_SIZE = 6;            // frequency (4), tone index, mode
constexpr int FT767_RECORD_TONE = 4;
constexpr int FT767_RECORD_MODE = 5;

constexpr uint8_t FT767_FLAG_CAT_ON = 0x80;
constexpr uint8_t FT767_FLAG_CLARIFIER = 0x40;
constexpr uint8_t FT767_FLAG_MEMORY = 0x20;
constexpr uint8_t FT767_FLAG_VFO_B = 0x10;
constexpr uint8_t FT767_FLAG_SPLIT = 0x08;
constexpr uint8_t FT767_FLAG_GEN_COVERAGE = 0x02;

// The bytes the radio answers a command with, once its echo and the status request are through.
int ft767_reply_length(uint8_t opcode, uint8_t p1);

// Where a slot's frequency lies in the image now; -1 for a code without a record.
int ft767_image_freq_offset(SlotCode slot);
// The 8 BCD digits as DDD.DDD.DD; out holds 11 bytes.
char* ft767_bcd_to_freq10(const uint8_t* bcd4, char* out);

inline bool ft767_flag(uint8_t flag) {
    return (ft767_image.bytes[FT767_IMAGE_FLAGS] & flag) != 0;
}
