// The comments' code page 437 bytes as UTF-8 and back.
#include "csv/csv_charset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the conversions between code page 437 and UTF-8, and the search for the place where a
// text stops being UTF-8, against known bytes. One test sends the byte values 1 to 255 out and
// back; the others go through tables of single cases.
TEST(CsvCharset, EveryByteButNulComesBackFromItsUtf8) {
    std::string bytes;
    // Starts at 1 because NUL becomes a blank, as the next test shows, and would not come back.
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    // Control bytes such as 0x0A must go out as other characters: left as they are, they would
    // come back as a blank or a ?.
    const std::string text = csv_utf8_of_cp437(bytes);
    EXPECT_EQ(csv_utf8_invalid_at(text), std::string::npos);
    const Cp437Text back = csv_cp437_of_utf8(text);
    EXPECT_EQ(back.bytes, bytes);
    EXPECT_FALSE(back.lossy);
}

TEST(CsvCharset, TheCharactersThePcShows) {
    // The literals are split before the 5, which would otherwise be read as one more hex digit of
    // the escape.
    EXPECT_EQ(csv_utf8_of_cp437("M\x81ller \x9C"
                                "5"),
              "M\xC3\xBCller \xC2\xA3"
              "5");
    EXPECT_EQ(csv_utf8_of_cp437("\xC4\xB3"), "\xE2\x94\x80\xE2\x94\x82");  // box lines
    EXPECT_EQ(csv_utf8_of_cp437(std::string(1, '\0')), " ");
}

struct ToCp437Case {
    const char* name;
    std::string text;
    std::string bytes;
    // Set when a character became a ?; line ends and tabs turned into blanks do not count.
    bool lossy;
};

TEST(CsvCharset, Utf8AsCodePage437) {
    // One ? stands for one character, not for one byte: the four bytes of the last case give a
    // single one.
    const ToCp437Case cases[] = {
        {"Ascii", "Home 2m", "Home 2m", false},
        {"Accents", "caf\xC3\xA9 M\xC3\xBCller", "caf\x82 M\x81ller", false},
        {"LineEndsAndTabsAsBlanks", "a\r\nb\tc", "a  b c", false},
        {"NoSuchCharacter", "\xE2\x82\xAC 5", "? 5", true},  // the euro sign
        {"Cjk", "\xE4\xB8\xAD", "?", true},
        {"OtherControl",
         "a\x01"
         "b",
         "a?b", true},
        {"FourBytes", "\xF0\x9F\x93\xBB radio", "? radio", true},
    };
    for (const ToCp437Case& c : cases) {
        const Cp437Text out = csv_cp437_of_utf8(c.text);
        EXPECT_EQ(out.bytes, c.bytes) << c.name;
        EXPECT_EQ(out.lossy, c.lossy) << c.name;
    }
}

TEST(CsvCharset, WhereTextStopsBeingUtf8) {
    // The offset is that of the first byte of the bad sequence: the one cut short after "ab" gives
    // 2. Overlong means more bytes than the character needs: C0 AF carries the value 0x2F, a
    // slash, which is one byte in UTF-8.
    const std::pair<std::string, size_t> cases[] = {
        {"plain", std::string::npos},
        {"caf\xC3\xA9", std::string::npos},
        {"\xF4\x8F\xBF\xBF", std::string::npos},  // U+10FFFF
        {"caf\x82", 3},                           // a code page 437 byte
        {"ab\xC3", 2},                            // cut short
        {"\xC3(", 0},                             // no continuation
        {"a\xC0\xAF", 1},                         // overlong
        {"\xE0\x80\xAF", 0},                      // overlong
        {"\xED\xA0\x80", 0},                      // a surrogate
        {"\xF4\x90\x80\x80", 0},                  // past U+10FFFF
        {"x\xBF", 1},                             // a continuation alone
        {"\xFF", 0},
    };
    for (const auto& [text, at] : cases) EXPECT_EQ(csv_utf8_invalid_at(text), at) << text;
}

}  // namespace
