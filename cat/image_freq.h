// Frequency records of a radio image, for the models' accessors: 4 packed-BCD bytes at an
// offset, -1 standing for a slot without a record (read as zeros).
#pragma once

#include <cstdint>
#include <cstring>

#include "panel/convert.h"

inline void image_freq_copy(const uint8_t* image, int offset, uint8_t* out4) {
    if (offset < 0)
        std::memset(out4, 0, 4);
    else
        std::memcpy(out4, image + offset, 4);
}

// The record as text in the MM.KKK.HH layout; out holds 10 bytes.
inline void image_freq_text(const uint8_t* image, int offset, char* out) {
    uint8_t bcd[4];
    image_freq_copy(image, offset, bcd);
    bcd_to_freq_text(bcd, out);
}
