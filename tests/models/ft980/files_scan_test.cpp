// The in-memory reader of the file formats: scanf's rules for the directives the files use, and
// never a byte past the buffer.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "memories/snapshot_text.h"

namespace {

// Every case scans "%4s,%d,'%3c'" into a word, a number and three characters, all preset.
struct ScanCase {
    const char* name;
    std::string input;
    int result;
    const char* word;  // afterwards
    int number;
    const char* chars;
    size_t position;  // where the next scan starts; npos: after the whole input
};

class FilesScan : public testing::TestWithParam<ScanCase> {};

TEST_P(FilesScan, StoresUpToTheFirstMismatch) {
    const ScanCase& c = GetParam();
    char word[5] = "----";
    int number = -7;
    char chars[3] = {'=', '=', '='};
    FileScan scan(c.input);
    EXPECT_EQ(scan.scan("%4s,%d,'%3c'", {scan_word(word), scan_int(&number), scan_chars(chars)}),
              c.result);
    EXPECT_STREQ(word, c.word);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(std::string(chars, 3), c.chars);
    EXPECT_EQ(scan.position(), c.position == std::string::npos ? c.input.size() : c.position);
}

constexpr size_t ALL = std::string::npos;  // the whole input consumed

INSTANTIATE_TEST_SUITE_P(
    Directives, FilesScan,
    testing::Values(ScanCase{"All", "abcd,12,'x y'", 3, "abcd", 12, "x y", ALL},
                    // %s skips leading white space and takes non-blank characters up to its width.
                    ScanCase{"WordAfterBlanks", " \r\n\tabcd,1,'abc'", 3, "abcd", 1, "abc", ALL},
                    ScanCase{"ShortWordTakesTheComma", "ab,1,'abc'", 1, "ab,1", -7, "===", 5},
                    ScanCase{"WordAtWidth", "abcdef,1", 1, "abcd", -7, "===", 4},
                    ScanCase{"WordEndsAtABlank", "ab ,1,'abc'", 1, "ab", -7, "===", 2},
                    // %d: leading blanks and a sign; the number ends at the first non-digit.
                    ScanCase{"Negative", "abcd, -42,'q'", 2, "abcd", -42, "===", ALL},
                    ScanCase{"Plus", "abcd,+5,'qqq'", 3, "abcd", 5, "qqq", ALL},
                    ScanCase{"NotANumber", "abcd,x,'qqq'", 1, "abcd", -7, "===", 5},
                    ScanCase{"SignAlone", "abcd,-x", 1, "abcd", -7, "===", 6},
                    ScanCase{"Largest", "abcd,2147483647,'qqq'", 3, "abcd", INT_MAX, "qqq", ALL},
                    ScanCase{"TooLarge", "abcd,99999999999999999999,'qqq'", 3, "abcd", INT_MAX,
                             "qqq", ALL},
                    ScanCase{"Smallest", "abcd,-2147483648,'qqq'", 3, "abcd", INT_MIN, "qqq", ALL},
                    ScanCase{"TooSmall", "abcd,-2147483649,'qqq'", 3, "abcd", INT_MIN, "qqq", ALL},
                    // %c takes blanks and quotes by count.
                    ScanCase{"CharsTakeQuotes", "abcd,1,'''''", 3, "abcd", 1, "'''", ALL},
                    ScanCase{"CharsTakeBlanks", "abcd,1,' b '", 3, "abcd", 1, " b ", ALL},
                    // A literal that differs stays unread.
                    ScanCase{"LiteralMismatch", "abcd;1", 1, "abcd", -7, "===", 4},
                    // End of input: SCAN_EOF only before the first value.
                    ScanCase{"Empty", "", SCAN_EOF, "----", -7, "===", 0},
                    ScanCase{"OnlyBlanks", " \r\n ", SCAN_EOF, "----", -7, "===", ALL},
                    ScanCase{"EndsAfterTheWord", "abcd", 1, "abcd", -7, "===", ALL},
                    ScanCase{"EndsBeforeTheNumber", "abcd,", 1, "abcd", -7, "===", ALL},
                    // Too few characters for %3c: none stored, all consumed.
                    ScanCase{"CharsCut", "abcd,3,'xy", 2, "abcd", 3, "===", ALL}),
    [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(FilesScanFormat, WhiteSpaceInTheFormatSkipsAnyAmountIncludingNone) {
    char a[4] = "", b[4] = "";
    FileScan scan("x\r\n\r\n  y\n");
    EXPECT_EQ(scan.scan("%3s\r\n%3s\r\n", {scan_word(a), scan_word(b)}), 2);
    EXPECT_STREQ(a, "x");
    EXPECT_STREQ(b, "y");
    EXPECT_EQ(scan.position(), 9u);

    FileScan tight("xy");
    EXPECT_EQ(tight.scan("%1s \r\n%1s", {scan_word(a), scan_word(b)}), 2);
    EXPECT_STREQ(b, "y");
}

TEST(FilesScanFormat, SuccessiveScansContinueWhereTheLastStopped) {
    char a[4] = "", b[4] = "";
    FileScan scan("one two");
    EXPECT_EQ(scan.scan("%3s", {scan_word(a)}), 1);
    EXPECT_EQ(scan.scan("%3s", {scan_word(b)}), 1);
    EXPECT_STREQ(b, "two");
    EXPECT_EQ(scan.scan("%3s", {scan_word(b)}), SCAN_EOF);
}

// A format that asks for more than its target holds, or a target of another kind, stores nothing.
TEST(FilesScanFormat, TargetsThatDoNotFitEndTheScan) {
    char small[3] = "--";
    int number = 0;
    FileScan wide("abcdef");
    EXPECT_EQ(wide.scan("%5s", {scan_word(small)}), 0);
    EXPECT_STREQ(small, "--");
    FileScan chars("abcdef");
    EXPECT_EQ(chars.scan("%4c", {scan_chars(small)}), 0);
    FileScan kind("12");
    EXPECT_EQ(kind.scan("%d", {scan_word(small)}), 0);
    FileScan missing("12 13");
    EXPECT_EQ(missing.scan("%d %d", {scan_int(&number)}), 1);
    EXPECT_EQ(number, 12);
}

// A word or number that runs to the very end of the buffer stops there.
TEST(FilesScanFormat, ValuesAtTheEndOfTheBuffer) {
    const std::string text = "12.345.67,9";
    char word[10] = "";
    int number = 0;
    FileScan scan(std::string_view(text.data(), text.size()));
    EXPECT_EQ(scan.scan("%9s,%d", {scan_word(word), scan_int(&number)}), 2);
    EXPECT_EQ(number, 9);
    EXPECT_EQ(scan.position(), text.size());
}

TEST(FilesPrint, AppendsFormattedText) {
    std::string out = "x";
    file_print(out, "%9s,%d,'%5s'\r\n", "1.000.00", 7, "ab");
    file_print(out, "%s", "");
    EXPECT_EQ(out, "x 1.000.00,7,'   ab'\r\n");
}

}  // namespace
