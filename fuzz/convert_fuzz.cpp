// The conversions of panel/convert.h on any bytes: the bytes as a text (up to a zero byte) for
// the readers, their first bytes as packed BCD for the writer and the subtraction (bytes 0-3
// and 4-7, byte 8 the length). Besides staying inside their buffers they must agree with each
// other: what is read and written back reads the same, and a subtraction undoes itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "panel/convert.h"

namespace {

constexpr int FREQ_BCD_BYTES = 4;
constexpr char FREQ_TEXT_SHAPE[] = "00.000.00";  // what the writer gives for valid BCD
constexpr int DECIMAL_EXACT_DIGITS = 4;          // fewer than 65536 whatever they are

void check(bool ok) {
    if (!ok) std::abort();
}

bool bcd_valid(const uint8_t* bcd, int n) {
    for (int i = 0; i < n; ++i)
        if ((bcd[i] >> 4) > 9 || (bcd[i] & 0x0F) > 9) return false;
    return true;
}

bool freq_text_canonical(const char* text) {
    if (std::strlen(text) != sizeof FREQ_TEXT_SHAPE - 1) return false;
    for (int i = 0; FREQ_TEXT_SHAPE[i]; ++i) {
        const bool dot = FREQ_TEXT_SHAPE[i] == '.';
        if (dot ? text[i] != '.' : text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// Valid BCD is written in the canonical shape, which reads back as the same frequency without
// the hundreds of MHz (the text has no place for them) and is then written the same again.
void check_written(const uint8_t* bcd) {
    char text[sizeof FREQ_TEXT_SHAPE];
    check(bcd_to_freq_text(bcd, text) == text);
    if (!bcd_valid(bcd, FREQ_BCD_BYTES)) return;
    check(freq_text_canonical(text));
    uint8_t back[FREQ_BCD_BYTES];
    check(freq_text_to_bcd(text, back) == back);
    const uint8_t shown[FREQ_BCD_BYTES] = {static_cast<uint8_t>(bcd[0] & 0x0F), bcd[1], bcd[2],
                                           bcd[3]};
    check(std::memcmp(back, shown, FREQ_BCD_BYTES) == 0);
    char again[sizeof FREQ_TEXT_SHAPE];
    bcd_to_freq_text(back, again);
    check(std::strcmp(again, text) == 0);
}

// A readable text gives valid BCD; a canonical text is written back unchanged.
void check_read(const char* text) {
    uint8_t bcd[FREQ_BCD_BYTES];
    const uint8_t* read = freq_text_to_bcd(text, bcd);
    if (!read) return;
    check(read == bcd && bcd_valid(bcd, FREQ_BCD_BYTES));
    check_written(bcd);
    if (!freq_text_canonical(text)) return;
    char written[sizeof FREQ_TEXT_SHAPE];
    bcd_to_freq_text(bcd, written);
    check(std::strcmp(written, text) == 0);
}

// Only the digits count, and a few digits are their decimal value.
void check_decimal(const char* text) {
    std::string digits;
    for (const char* p = text; *p; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const uint16_t value = parse_decimal(text);
    check(parse_decimal(digits.c_str()) == value);
    if (digits.size() <= DECIMAL_EXACT_DIGITS)
        check(value == std::strtoul(digits.c_str(), nullptr, 10));
}

// a - b, then a - (a - b) gives b with the same borrow; the bytes past n stay as they were.
void check_subtract(const uint8_t* a, const uint8_t* b, int n) {
    uint8_t diff[FREQ_BCD_BYTES];
    std::memcpy(diff, a, FREQ_BCD_BYTES);
    const int borrow = bcd_subtract(diff, b, n);
    check(std::memcmp(diff + n, a + n, FREQ_BCD_BYTES - n) == 0);
    if (!bcd_valid(a, n) || !bcd_valid(b, n)) return;
    check(bcd_valid(diff, n));
    uint8_t back[FREQ_BCD_BYTES];
    std::memcpy(back, a, FREQ_BCD_BYTES);
    check(bcd_subtract(back, diff, n) == borrow);
    check(std::memcmp(back, b, n) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check_read(text.c_str());
    check_decimal(text.c_str());
    if (size >= FREQ_BCD_BYTES) check_written(data);
    if (size >= 2 * FREQ_BCD_BYTES) {
        const int n = size > 2 * FREQ_BCD_BYTES ? data[2 * FREQ_BCD_BYTES] % (FREQ_BCD_BYTES + 1)
                                                : FREQ_BCD_BYTES;
        check_subtract(data, data + FREQ_BCD_BYTES, n);
    }
    return 0;
}
