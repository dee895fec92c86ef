/*
 * Checks the conversions between panel text and numbers: frequency text to and from four BCD
 * bytes, BCD subtraction and decimal parsing. Each test runs a table of inputs and expected
 * results through one function.
 */
#include "panel/convert.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Bcd = std::array<uint8_t, 4>;

// The eight BCD digits run from hundreds of MHz down to 10 Hz, and the first dot fixes where the
// MHz end. "14.310.00" has two MHz digits, so a zero goes in front: 0 1 4 3 1 0 0 0. At most seven
// digits are taken, so "123.456.78" loses its 8 and ends in 70. Four MHz digits, or no digits,
// give a null result.
TEST(Convert, FrequencyTextToBcd) {
    struct Case {
        const char* text;
        bool readable;
        Bcd bcd;
    };
    const Case cases[] = {
        {"14.310.00", true, {0x01, 0x43, 0x10, 0x00}},
        {"07.310.00", true, {0x00, 0x73, 0x10, 0x00}},
        {"00.000.00", true, {0x00, 0x00, 0x00, 0x00}},
        {"30.000.00", true, {0x03, 0x00, 0x00, 0x00}},
        {".5", true, {0x00, 0x05, 0x00, 0x00}},
        {"123.456.78", true, {0x12, 0x34, 0x56, 0x70}},
        {"  7.1", true, {0x00, 0x71, 0x00, 0x00}},
        {"14.3x0.00", true, {0x01, 0x43, 0x00, 0x00}},  // reading stops at the x
        {"14", true, {0x01, 0x40, 0x00, 0x00}},
        // With fewer than two MHz digits not all seven digits have a place: those finer
        // than 10 Hz are dropped.
        {".123456", true, {0x00, 0x01, 0x23, 0x45}},
        {".1234567", true, {0x00, 0x01, 0x23, 0x45}},
        {"1.234567", true, {0x00, 0x12, 0x34, 0x56}},
        {"07.310.001", true, {0x00, 0x73, 0x10, 0x00}},
        {"0.000.000", true, {0x00, 0x00, 0x00, 0x00}},
        {"1.2.3.4.5.6.7", true, {0x00, 0x12, 0x34, 0x56}},
        {"1234.5", false, {}},
        {"abc", false, {}},
        {"", false, {}},
        {"000", false, {}},
    };
    for (const Case& c : cases) {
        // Filled with 0xEE so that a byte left unwritten fails the comparison, even where zero is
        // expected.
        Bcd out{0xEE, 0xEE, 0xEE, 0xEE};
        uint8_t* result = freq_text_to_bcd(c.text, out.data());
        if (!c.readable) {
            EXPECT_EQ(result, nullptr) << c.text;
            continue;
        }
        EXPECT_EQ(result, out.data()) << c.text;
        EXPECT_EQ(out, c.bcd) << c.text;
    }
}

TEST(Convert, BcdToFrequencyText) {
    struct Case {
        Bcd bcd;
        const char* text;
    };
    const Case cases[] = {
        {{0x01, 0x43, 0x10, 0x00}, "14.310.00"},
        {{0x00, 0x73, 0x10, 0x00}, "07.310.00"},
        {{0x12, 0x34, 0x56, 0x70}, "23.456.70"},  // the hundreds digit is dropped
        {{0x00, 0x00, 0x00, 0x00}, "00.000.00"},
        {{0x03, 0x00, 0x00, 0x00}, "30.000.00"},
    };
    for (const Case& c : cases) {
        // Nine characters and the terminator. There is room for two MHz digits, so a frequency of
        // 100 MHz or more does not survive the way to text and back.
        char out[10];
        EXPECT_EQ(bcd_to_freq_text(c.bcd.data(), out), out);
        EXPECT_STREQ(out, c.text);
    }
}

// Subtracts over the first n bytes, highest byte first, and returns the borrow. A negative result
// wraps in tens: 1425 - 1431 gives 9994 with borrow 1. With n = 0 nothing changes and no borrow
// comes back, though the source is larger.
TEST(Convert, BcdSubtract) {
    struct Case {
        Bcd dst, src, result;
        int n, borrow;
    };
    const Case cases[] = {
        {{0x14, 0x31, 0x00, 0x00}, {0x14, 0x25, 0x00, 0x00}, {0x00, 0x06, 0x00, 0x00}, 4, 0},
        {{0x14, 0x25, 0x00, 0x00}, {0x14, 0x31, 0x00, 0x00}, {0x99, 0x94, 0x00, 0x00}, 4, 1},
        {{0x10, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x01}, {0x09, 0x99, 0x99, 0x99}, 4, 0},
        {{0x12, 0x34, 0x00, 0x00}, {0x12, 0x34, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}, 4, 0},
        {{0x12, 0x34, 0x56, 0x78}, {0x99, 0x99, 0x99, 0x99}, {0x12, 0x34, 0x56, 0x78}, 0, 0},
        {{0x50, 0x00, 0x00, 0x00}, {0x00, 0x01, 0x00, 0x00}, {0x49, 0x99, 0x00, 0x00}, 2, 0},
    };
    for (const Case& c : cases) {
        Bcd dst = c.dst;
        EXPECT_EQ(bcd_subtract(dst.data(), c.src.data(), c.n), c.borrow);
        EXPECT_EQ(dst, c.result);
    }
}

TEST(Convert, ParseDecimalSkipsOtherCharacters) {
    struct Case {
        const char* text;
        uint16_t value;
    };
    // The value is kept to 16 bits, so 65537 gives 65537 - 65536 = 1. A minus is skipped like
    // other characters, so "1-2" is 12.
    const Case cases[] = {{"5", 5}, {"1-2", 12}, {"", 0}, {" 0 7", 7}, {"65537", 1}, {"x", 0}};
    for (const Case& c : cases) EXPECT_EQ(parse_decimal(c.text), c.value) << c.text;
}

}  // namespace
