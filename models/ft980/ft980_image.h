// The FT-980 radio image: the radio's 148-byte status, kept byte for byte in the radio's layout.
#pragma once

#include <cstdint>

#include "models/ft980/ft980_driver.h"

constexpr int RADIO_IMAGE_SIZE = 148;

struct RadioImage {
    uint8_t bytes[RADIO_IMAGE_SIZE];
};

extern RadioImage radio_image;  // written only by the CAT engine

// Offsets into the image.
constexpr int IMAGE_FLAGS = 0;  // FLAG_VFO_MODE, FLAG_SPLIT
constexpr int IMAGE_DISPLAY_FREQ = 1;
constexpr int IMAGE_DISPLAY_MODE = 5;
constexpr int IMAGE_DISPLAY_BAND = 6;
constexpr int IMAGE_MEMORY_CHANNEL = 15;
constexpr int IMAGE_SPLIT_MODE = 18;
constexpr int IMAGE_CLARIFIER_FLAGS = 20;
constexpr int IMAGE_MEM_TUNE_FLAG = 21;
constexpr int IMAGE_FSK_SHIFT = 23;
constexpr int IMAGE_CAT_FLAG = 26;
constexpr int IMAGE_MEM_TUNE_FREQ = 30;
constexpr int IMAGE_MEM_CLAR_FREQ = 34;
constexpr int IMAGE_VFO_MODE = 38;
constexpr int IMAGE_VFO_BAND = 39;
constexpr int IMAGE_HAM_VFO_FREQ = 40;
constexpr int IMAGE_GEN_VFO_FREQ = 44;
constexpr int IMAGE_CLARIFIER_RECORD = 48;
constexpr int IMAGE_MEMORY_RECORDS = 52;  // record k: mode, band, 4 frequency bytes
constexpr int IMAGE_MEMORY_RECORD_SIZE = 6;

constexpr uint8_t FLAG_VFO_MODE = 0x20;
constexpr uint8_t FLAG_SPLIT = 0x08;
constexpr uint8_t CLARIFIER_ON = 0x20;
constexpr uint8_t BAND_GENERAL = 0x00;
constexpr uint8_t BAND_HAM = 0x80;

constexpr uint8_t FSK_SHIFT_CODES[] = {0x00, 0xC0, 0x40, 0x80};  // by shift index

constexpr int MEMORY_CHANNELS = 16;
constexpr int MODE_COUNT = 8;

// Where a slot's record lies in the image now, or -1 for a code or band byte without a record.
int image_freq_offset(SlotCode slot);
int image_mode_offset(SlotCode slot);
int image_band_offset(SlotCode slot);
void radio_copy_freq(SlotCode slot, uint8_t* out4);

// Radio range and amateur bands, on 4 BCD bytes.
int freq_in_radio_range(const uint8_t* bcd4);
int freq_in_ham_band(const uint8_t* bcd4);

inline uint8_t image_byte(int offset) {
    return radio_image.bytes[offset];
}
