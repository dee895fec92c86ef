/*
 * Converts frequencies between text, packed BCD and a count of hertz, with helpers that subtract
 * BCD and read plain decimal numbers. Text passes through an array of single digits, so that the
 * MHz part can be aligned before two digits are packed to a byte. The functions share no state and
 * write only into buffers the caller supplies.
 */
#include "panel/convert.h"

#include <algorithm>

namespace {

constexpr int FREQ_MHZ_DIGITS = 3;   // hundreds, tens and units of MHz
constexpr int FREQ_BCD_DIGITS = 8;   // the nibbles of the 4 bytes, down to 10 Hz
constexpr int FREQ_TEXT_DIGITS = 7;  // digits read from a text at most

}  // namespace

uint8_t* freq_text_to_bcd(const char* text, uint8_t* out4) {
    if (!text) return nullptr;
    while (*text && !((*text >= '1' && *text <= '9') || *text == '.')) ++text;
    if (!*text) return nullptr;

    uint8_t digits[FREQ_TEXT_DIGITS] = {};
    int taken = 0, mhz = -1;
    for (; *text && taken < FREQ_TEXT_DIGITS; ++text) {
        if (*text >= '0' && *text <= '9') {
            digits[taken++] = static_cast<uint8_t>(*text - '0');
        } else if (*text == '.') {
            // Only the first dot fixes the MHz count; later ones are skipped as separators.
            if (mhz < 0) mhz = taken;
        } else {
            break;
        }
    }
    if (mhz < 0) mhz = taken;
    if (mhz > FREQ_MHZ_DIGITS) return nullptr;

    // The MHz part right-aligned; digits finer than 10 Hz have no place and are dropped.
    uint8_t all[FREQ_BCD_DIGITS] = {};
    const int first = FREQ_MHZ_DIGITS - mhz;
    const int placed = std::min(taken, FREQ_BCD_DIGITS - first);
    // "7.074" has mhz 1, so first is 2: the digits become 00707400 and the bytes 00 70 74 00.
    for (int i = 0; i < placed; ++i) all[first + i] = digits[i];
    for (int i = 0; i < FREQ_BCD_DIGITS / 2; ++i)
        out4[i] = static_cast<uint8_t>(all[2 * i] << 4 | all[2 * i + 1]);
    return out4;
}

char* bcd_to_freq_text(const uint8_t* bcd4, char* out10) {
    char d[FREQ_BCD_DIGITS];
    for (int i = 0; i < FREQ_BCD_DIGITS / 2; ++i) {
        d[2 * i] = static_cast<char>('0' + (bcd4[i] >> 4));
        d[2 * i + 1] = static_cast<char>('0' + (bcd4[i] & 0x0F));
    }
    const char text[10] = {d[1], d[2], '.', d[3], d[4], d[5], '.', d[6], d[7], '\0'};
    for (int i = 0; i < 10; ++i) out10[i] = text[i];
    return out10;
}

// Works from the last byte, low nibble first, carrying the borrow upward: 42 - 17 gives 25. When
// src is larger, dst is left with the ten's complement (17 - 42 leaves 75) and 1 is returned.
int bcd_subtract(uint8_t* dst, const uint8_t* src, int n) {
    int borrow = 0;
    for (int i = n - 1; i >= 0; --i) {
        int lo = (dst[i] & 0x0F) - (src[i] & 0x0F) - borrow;
        borrow = lo < 0;
        if (borrow) lo += 10;
        int hi = (dst[i] >> 4) - (src[i] >> 4) - borrow;
        borrow = hi < 0;
        if (borrow) hi += 10;
        dst[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return borrow;
}

// Skips everything but digits, so "14.250" gives 14250; values wrap past 65535.
uint16_t parse_decimal(const char* text) {
    uint16_t value = 0;
    for (; *text; ++text)
        if (*text >= '0' && *text <= '9') value = static_cast<uint16_t>(value * 10 + (*text - '0'));
    return value;
}

int64_t bcd_to_hz(const uint8_t* bcd4) {
    int64_t tens = 0;
    for (int i = 0; i < 4; ++i) tens = tens * 100 + (bcd4[i] >> 4) * 10 + (bcd4[i] & 0x0F);
    return tens * 10;
}

void hz_to_bcd(int64_t hz, uint8_t* out4) {
    int64_t tens = hz / 10;
    for (int i = 3; i >= 0; --i) {
        // The two lowest digits left fill this byte: 7074000 Hz stores 00, 74, 70, 00, last byte
        // first.
        out4[i] = static_cast<uint8_t>((tens / 10 % 10) << 4 | tens % 10);
        tens /= 100;
    }
}
