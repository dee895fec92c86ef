// Packed-BCD addition, the companion of bcd_subtract.
#pragma once

#include <cstdint>

// dst := dst + src over n bytes, most significant first; returns the carry out of the first byte.
int bcd_add(uint8_t* dst, const uint8_t* src, int n);
