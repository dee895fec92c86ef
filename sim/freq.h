// Frequencies in units of 10 Hz, their text form MHz.kHz.tens-of-Hz and their packed BCD form.
#pragma once

#include <cstdint>
#include <string_view>

namespace radiosim {

// The range of the HF radios: 0.100.00 MHz up to 30.000.00 MHz excluded.
constexpr std::uint32_t FREQ_MIN = 10000;
constexpr std::uint32_t FREQ_LIMIT = 3000000;

inline bool freq_in_range(std::uint32_t units) {
    return units >= FREQ_MIN && units < FREQ_LIMIT;
}

// Reads "M.KKK.HH" with one to three MHz digits, three kHz and two tens-of-Hz digits.
bool freq_parse(std::string_view text, std::uint32_t& units);
// Eight BCD digits, most significant byte first.
void freq_to_bcd(std::uint32_t units, std::uint8_t* bcd4);
// False when a nibble is not a decimal digit.
bool freq_from_bcd(const std::uint8_t* bcd4, std::uint32_t& units);

}  // namespace radiosim
