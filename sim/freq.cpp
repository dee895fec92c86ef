/*
 * Converts frequencies between text, a count of 10 Hz units and four packed BCD bytes; the radio's
 * tuning range is not checked here.
 */
#include "sim/freq.h"

#include <cstddef>

namespace radiosim {

namespace {

// Reads count..max_count digits from text at pos into value.
bool digits_read(std::string_view text, std::size_t& pos, std::size_t min_count,
                 std::size_t max_count, std::uint32_t& value) {
    // Digits are added onto value, so the caller passes in zero. A digit beyond max_count stays
    // unread and fails the caller's next check.
    std::size_t count = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && count < max_count) {
        value = value * 10 + static_cast<std::uint32_t>(text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= min_count;
}

}  // namespace

bool freq_parse(std::string_view text, std::uint32_t& units) {
    std::uint32_t mhz = 0, khz = 0, hz10 = 0;
    std::size_t pos = 0;
    if (!digits_read(text, pos, 1, 3, mhz) || pos >= text.size() || text[pos++] != '.')
        return false;
    if (!digits_read(text, pos, 3, 3, khz) || pos >= text.size() || text[pos++] != '.')
        return false;
    if (!digits_read(text, pos, 2, 2, hz10) || pos != text.size()) return false;
    // "14.200.00" gives 14 * 100000 + 200 * 100 + 0 = 1420000. On failure units is left untouched.
    units = mhz * 100000 + khz * 100 + hz10;
    return true;
}

void freq_to_bcd(std::uint32_t units, std::uint8_t* bcd4) {
    // Filled from the last byte back: 1420000 becomes 01 42 00 00. Digits above the eighth are
    // dropped.
    for (int i = 3; i >= 0; --i) {
        std::uint8_t low = units % 10;
        units /= 10;
        std::uint8_t high = units % 10;
        units /= 10;
        bcd4[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
}

bool freq_from_bcd(const std::uint8_t* bcd4, std::uint32_t& units) {
    units = 0;
    for (int i = 0; i < 4; ++i) {
        unsigned high = bcd4[i] >> 4, low = bcd4[i] & 0x0F;
        // By now units may hold a partial value, so callers must test the result before using it.
        if (high > 9 || low > 9) return false;
        units = units * 100 + high * 10 + low;
    }
    return true;
}

}  // namespace radiosim
