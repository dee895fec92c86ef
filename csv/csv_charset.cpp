/*
 * Converts text between code page 437 and UTF-8 by way of code points, and finds the first place
 * where a text is not UTF-8. One direction looks each byte up with cp437_unicode and encodes it
 * with utf8_append; the other decodes with utf8_next and searches CP437_UNICODE. The validity
 * check uses the same decoder as the conversion, so the two agree on what a character is.
 */
#include "csv/csv_charset.h"

#include <cstdint>
#include <optional>

#include "platform/cp437.h"

namespace {

constexpr char UNKNOWN = '?';

void utf8_append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9; the shift binds tighter than the
        // |.
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The character at pos, which moves past it; nullopt, one byte on, where the bytes are no UTF-8
// character.
std::optional<char32_t> utf8_next(std::string_view text, size_t& pos) {
    // Where char is signed, a byte from 0x80 up would be negative and fail the range tests below,
    // hence the cast.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos++);
    int continuations;
    char32_t cp, least;
    if (lead < 0x80) {
        return lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        // least is the smallest code point that needs this length; the leads 0xC0 and 0xC1 could
        // only begin overlong forms and so are left out above.
        continuations = 1, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        continuations = 2, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        continuations = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    const size_t first = pos;
    // Every failure from here on leaves pos just past the lead byte, so decoding resumes at the
    // next byte.
    if (text.size() - first < static_cast<size_t>(continuations)) return std::nullopt;
    for (size_t i = first; i < first + static_cast<size_t>(continuations); ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        cp = cp << 6 | (byte(i) & 0x3F);
    }
    // E0 80 80 decodes to 0, below least 0x800, and is refused as overlong.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return std::nullopt;
    pos = first + static_cast<size_t>(continuations);
    return cp;
}

// The byte the screen shows as cp; a blank for the blank (which byte 0 shows as well).
std::optional<char> cp437_byte(char32_t cp) {
    if (cp == U' ') return ' ';
    for (size_t byte = 1; byte < CP437_UNICODE.size(); ++byte)
        if (CP437_UNICODE[byte] == cp) return static_cast<char>(byte);
    return std::nullopt;
}

}  // namespace

std::string csv_utf8_of_cp437(std::string_view bytes) {
    std::string out;
    for (char c : bytes) utf8_append(out, cp437_unicode(static_cast<uint8_t>(c)));
    return out;
}

Cp437Text csv_cp437_of_utf8(std::string_view text) {
    Cp437Text out;
    for (size_t pos = 0; pos < text.size();) {
        // An undecodable byte counts as U+FFFD, which code page 437 lacks, so it ends as '?' and
        // sets lossy.
        const char32_t cp = utf8_next(text, pos).value_or(U'\uFFFD');
        if (cp == U'\t' || cp == U'\r' || cp == U'\n') {
            // CR LF becomes two blanks, and lossy stays as it was.
            out.bytes += ' ';
        } else if (const std::optional<char> byte = cp437_byte(cp)) {
            out.bytes += *byte;
        } else {
            out.bytes += UNKNOWN;
            out.lossy = true;
        }
    }
    return out;
}

size_t csv_utf8_invalid_at(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t at = pos;
        if (!utf8_next(text, pos)) return at;
    }
    return std::string_view::npos;
}
