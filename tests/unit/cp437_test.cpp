/*
 * Checks the two ways a CP437 byte is turned into something a terminal can show: a Unicode code
 * point, and a plain ASCII character as the fallback. Besides spot checks, the tests walk the byte
 * range for properties the tables must keep.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Cp437Unicode, SpotChecks) {
    struct {
        uint8_t ch;
        char32_t cp;
    } const cases[] = {
        {0x00, U' '}, {0x01, U'☺'}, {0x03, U'♥'}, {0x10, U'►'}, {0x1A, U'→'}, {0x1B, U'←'},
        {0x41, U'A'}, {0x7F, U'⌂'}, {0x80, U'Ç'}, {0x82, U'é'}, {0x9B, U'¢'}, {0xB0, U'░'},
        {0xB3, U'│'}, {0xBA, U'║'}, {0xBB, U'╗'}, {0xBC, U'╝'}, {0xC4, U'─'}, {0xC5, U'┼'},
        {0xC8, U'╚'}, {0xC9, U'╔'}, {0xCD, U'═'}, {0xD9, U'┘'}, {0xDA, U'┌'}, {0xDB, U'█'},
        {0xDF, U'▀'}, {0xE1, U'ß'}, {0xE3, U'π'}, {0xF8, U'°'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
    };
    for (const auto& c : cases) EXPECT_EQ(cp437_unicode(c.ch), c.cp) << "byte " << int(c.ch);
}

TEST(Cp437Unicode, AsciiRangeIsItself) {
    for (int ch = 0x20; ch <= 0x7E; ++ch) EXPECT_EQ(cp437_unicode(ch), char32_t(ch));
}

TEST(Cp437Unicode, EveryByteButBlankHasItsOwnCodePoint) {
    std::set<char32_t> seen;
    // Byte 0 is left out because it maps to a space, as 0x20 does. Byte 0xFF stays distinct
    // through the no-break space.
    for (int ch = 0x01; ch <= 0xFF; ++ch)
        EXPECT_TRUE(seen.insert(cp437_unicode(ch)).second) << "byte " << ch;
    // Control codes would be acted on by a terminal instead of drawn. The upper bound leaves
    // U+00A0 allowed, which byte 0xFF needs.
    for (int ch = 0x01; ch <= 0xFF; ++ch)
        EXPECT_FALSE(cp437_unicode(ch) < 0x20 ||
                     (cp437_unicode(ch) >= 0x7F && cp437_unicode(ch) < 0xA0))
            << "control code point for byte " << ch;
}

TEST(Cp437Ascii, AlwaysPrintable) {
    for (int ch = 0; ch <= 0xFF; ++ch) {
        char a = cp437_ascii(ch);
        EXPECT_TRUE(a >= 0x20 && a <= 0x7E) << "byte " << ch;
    }
    for (int ch = 0x20; ch <= 0x7E; ++ch) EXPECT_EQ(cp437_ascii(ch), char(ch));
}

// Lines must stay lines: the fallback follows the Unicode box-drawing glyphs.
TEST(Cp437Ascii, BoxDrawingBecomesLinesAndCorners) {
    int boxes = 0;
    for (int ch = 0; ch <= 0xFF; ++ch) {
        char32_t cp = cp437_unicode(ch);
        if (cp < 0x2500 || cp > 0x257F) continue;
        ++boxes;
        // Straight lines keep their direction; corners, tees and crossings, also those mixing
        // single and double lines, become '+'.
        char want = (cp == U'─' || cp == U'═') ? '-' : (cp == U'│' || cp == U'║') ? '|' : '+';
        EXPECT_EQ(cp437_ascii(ch), want) << "byte " << ch;
    }
    // Bytes 0xB3 to 0xDA make 40. Without the count, the loop would pass unnoticed if no code
    // point fell into the range.
    EXPECT_EQ(boxes, 40);
    // The block characters lie outside the range the loop looks at, so they need their own check.
    for (int ch = 0xDB; ch <= 0xDF; ++ch) EXPECT_EQ(cp437_ascii(ch), '#');
}

TEST(Cp437Ascii, SpotChecks) {
    EXPECT_EQ(cp437_ascii(0x00), ' ');
    EXPECT_EQ(cp437_ascii(0x1A), '>');
    EXPECT_EQ(cp437_ascii(0x1B), '<');
    EXPECT_EQ(cp437_ascii(0x18), '^');
    EXPECT_EQ(cp437_ascii(0x80), 'C');
    EXPECT_EQ(cp437_ascii(0x82), 'e');
    EXPECT_EQ(cp437_ascii(0xA5), 'N');
    EXPECT_EQ(cp437_ascii(0xFF), ' ');
}

}  // namespace
