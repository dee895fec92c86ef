/*
 * Checks how term_style turns a one-byte BIOS text attribute and a terminal's colour and pair
 * counts into curses colours, a pair number and bold, blink or reverse flags. The first tests feed
 * it chosen bytes to pin down single bits, then one sweeps all 256 bytes to check pair numbering,
 * and the last covers terminals treated as monochrome. The tests share only the constant
 * capability sets, so they can run in any order.
 */
#include "platform/term_style.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// ANSI colour numbers as curses uses them.
constexpr int BLACK = 0, RED = 1, GREEN = 2, YELLOW = 3, BLUE = 4, MAGENTA = 5, CYAN = 6, WHITE = 7;

constexpr TermCaps MANY = {256, 65536};
constexpr TermCaps EIGHT = {8, 64};
// Sixteen colours need 16 * 8 = 128 pairs, so with 64 this terminal is expected to behave like
// EIGHT.
constexpr TermCaps SIXTEEN_FEW_PAIRS = {16, 64};
constexpr TermCaps MONO = {0, 0};

TEST(TermStyle, BiosRedAndBlueAreSwapped) {
    // BIOS order: black, blue, green, cyan, red, magenta, brown, light grey.
    const int ansi[8] = {BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, YELLOW, WHITE};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(term_style(c, EIGHT).fg, ansi[c]) << "fg " << c;
        // The background sits in bits 4 to 6, so c = 4 gives 0x40, a red background.
        EXPECT_EQ(term_style(c << 4, EIGHT).bg, ansi[c]) << "bg " << c;
        EXPECT_EQ(term_style(c, MANY).fg, ansi[c]) << "fg " << c;
    }
}

TEST(TermStyle, IntensityIsBrightColourWithSixteenColours) {
    TermStyle s = term_style(0x1E, MANY);  // yellow on blue
    // The low digit 0xE is 8 + 6: BIOS colour 6 maps to YELLOW (3), and the intensity bit lifts it
    // to 11.
    EXPECT_EQ(s.fg, YELLOW + 8);
    EXPECT_EQ(s.bg, BLUE);
    EXPECT_FALSE(s.bold);
    EXPECT_EQ(term_style(0x0C, MANY).fg, RED + 8);
    EXPECT_EQ(term_style(0x09, MANY).fg, BLUE + 8);
}

TEST(TermStyle, IntensityIsBoldOtherwise) {
    for (TermCaps caps : {EIGHT, SIXTEEN_FEW_PAIRS}) {
        TermStyle s = term_style(0x1E, caps);
        EXPECT_EQ(s.fg, YELLOW);
        EXPECT_EQ(s.bg, BLUE);
        EXPECT_TRUE(s.bold);
        EXPECT_FALSE(term_style(0x16, caps).bold);
    }
}

TEST(TermStyle, BlinkBitKeepsColours) {
    // These bytes differ only in bit 7, which must not leak into the background number.
    TermStyle plain = term_style(0x4F, MANY), blinking = term_style(0xCF, MANY);
    EXPECT_TRUE(blinking.blink);
    EXPECT_FALSE(plain.blink);
    EXPECT_EQ(blinking.fg, plain.fg);
    EXPECT_EQ(blinking.bg, plain.bg);
    EXPECT_EQ(blinking.pair, plain.pair);
    EXPECT_TRUE(term_style(0x87, MONO).blink);
}

// Each colour combination gets one pair inside the terminal's range. Pair 0,
// the terminal's default colours, is left alone while pairs are plentiful and
// holds light grey on black when they are just enough.
TEST(TermStyle, PairsAreOnePerColourCombination) {
    struct {
        TermCaps caps;
        size_t combinations;
        bool pair0_used;
    } const cases[] = {
        {MANY, 128, false}, {TermCaps{16, 128}, 128, true}, {TermCaps{16, 256}, 128, false},
        {EIGHT, 64, true},  {TermCaps{8, 65}, 64, false},   {SIXTEEN_FEW_PAIRS, 64, true},
    };
    for (const auto& c : cases) {
        std::map<int, std::pair<int, int>> colours_of_pair;
        for (int a = 0; a < 256; ++a) {
            TermStyle s = term_style(a, c.caps);
            ASSERT_GE(s.pair, 0);
            ASSERT_LT(s.pair, c.caps.color_pairs);
            // emplace keeps an existing entry, so a pair reused for different colours fails the
            // comparison below.
            auto [it, added] = colours_of_pair.emplace(s.pair, std::pair{s.fg, s.bg});
            EXPECT_EQ(it->second, (std::pair{s.fg, s.bg})) << "attribute " << a;
        }
        // A combination spread over two pairs would push this count too high. Blink halves 256
        // attributes to 128, and folding intensity into bold leaves 64.
        EXPECT_EQ(colours_of_pair.size(), c.combinations);
        EXPECT_EQ(colours_of_pair.count(0), c.pair0_used ? 1u : 0u) << c.caps.color_pairs;
        if (c.pair0_used) {
            EXPECT_EQ(colours_of_pair.at(0), (std::pair{WHITE, BLACK}));
        }
    }
}

TEST(TermStyle, MonochromeReversesLightBackgrounds) {
    struct {
        uint8_t attr;
        bool reverse, bold;
    } const cases[] = {
        {0x07, false, false}, {0x0F, false, true}, {0x70, true, false},  {0x7F, false, true},
        {0x1F, false, true},  {0x30, true, false}, {0x17, false, false}, {0x00, false, false},
    };
    for (const auto& c : cases) {
        TermStyle s = term_style(c.attr, MONO);
        EXPECT_EQ(s.reverse, c.reverse) << "attribute " << int(c.attr);
        EXPECT_EQ(s.bold, c.bold) << "attribute " << int(c.attr);
        EXPECT_EQ(s.pair, 0);
        EXPECT_EQ(s.fg, -1);
    }
    EXPECT_EQ(term_style(0x70, TermCaps{8, 16}).pair, 0);  // too few pairs: monochrome too
}

}  // namespace
