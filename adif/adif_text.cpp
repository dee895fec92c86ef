/*
 * Holds the character tests and text conversions that the field readers share. The tests compare
 * against ASCII ranges and so do not depend on the locale.
 */
#include "adif/adif_text.h"

namespace {

bool printable(char c) {
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above the
    // tilde.
    return c >= ' ' && c <= '~';
}

}  // namespace

bool adif_digit(char c) {
    return c >= '0' && c <= '9';
}

int64_t adif_number_of(std::string_view text, size_t min_digits, size_t max_digits) {
    if (text.size() < min_digits || text.size() > max_digits) return -1;
    // There is no overflow check, so max_digits must stay at 18 or less.
    int64_t value = 0;
    for (const char c : text) {
        if (!adif_digit(c)) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string_view adif_trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // The result is a view into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::string adif_ascii(std::string_view text) {
    std::string ascii(text);
    for (char& c : ascii)
        if (!printable(c)) c = '?';
    return ascii;
}

std::string adif_escaped(std::string_view text) {
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for high bytes too.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (printable(c)) {
            escaped += c;
        } else {
            escaped += "\\x";
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0x0F];
        }
    }
    return escaped;
}
