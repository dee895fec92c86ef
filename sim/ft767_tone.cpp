/*
 * Finds a tone by encoding the names of TONE_NAMES one after another as the command carries them
 * and comparing, so that table stays the only list of tones.
 */
#include "sim/ft767_tone.h"

#include <iterator>
#include <string_view>

#include "sim/ft767_layout.h"

namespace radiosim::ft767 {

namespace {

struct ToneCode {
    std::uint8_t p1, p2, p3;
};

// The name's digits, 'C' and '.' left out, padded with '0' to four, as two BCD bytes.
ToneCode tone_code(std::string_view name) {
    ToneCode code{0, 0, 0};
    if (name.front() == 'C') {
        code.p3 = 1;
        name.remove_prefix(1);
    }
    std::uint8_t digits[4] = {0, 0, 0, 0};
    std::size_t count = 0;
    for (char c : name) {
        // The 'C' names have no leading zero, which shifts their digits: "067.0" gives 06 70, but
        // "C67.0" gives 67 00.
        if (c != '.' && count < 4) digits[count++] = static_cast<std::uint8_t>(c - '0');
    }
    code.p1 = static_cast<std::uint8_t>(digits[0] << 4 | digits[1]);
    code.p2 = static_cast<std::uint8_t>(digits[2] << 4 | digits[3]);
    return code;
}

}  // namespace

bool tone_from_block(std::uint8_t p1, std::uint8_t p2, std::uint8_t p3, std::uint8_t& index) {
    for (std::size_t i = 0; i < std::size(TONE_NAMES); ++i) {
        ToneCode code = tone_code(TONE_NAMES[i]);
        if (code.p1 == p1 && code.p2 == p2 && code.p3 == p3) {
            // The position in the table is the tone index; without a match, index keeps its old
            // value.
            index = static_cast<std::uint8_t>(i);
            return true;
        }
    }
    return false;
}

}  // namespace radiosim::ft767
