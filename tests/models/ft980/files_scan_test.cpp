// The in-memory reader of the file formats: scanf's rules for the directives the files use, and
// never a byte past the buffer.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "memories/snapshot_text.h"

namespace {

// Every case scans "%4s,%d,%3q" into a word, a number and a quoted text, all preset.
struct ScanCase {
    const char* name;
    std::string input;
    int result;
    const char* word;  // afterwards
    int number;
    std::string quoted;
    size_t position;  // where the next scan starts; npos: after the whole input
};

class FilesScan : public testing::TestWithParam<ScanCase> {};

TEST_P(FilesScan, StoresUpToTheFirstMismatch) {
    const ScanCase& c = GetParam();
    char word[5] = "----";
    int number = -7;
    char quoted[4] = "===";
    FileScan scan(c.input);
    EXPECT_EQ(scan.scan("%4s,%d,%3q", {scan_word(word), scan_int(&number), scan_quoted(quoted)}),
              c.result);
    EXPECT_STREQ(word, c.word);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(std::string(quoted, sizeof quoted), c.quoted + '\0');
    EXPECT_EQ(scan.position(), c.position == std::string::npos ? c.input.size() : c.position);
}

constexpr size_t ALL = std::string::npos;  // the whole input consumed

INSTANTIATE_TEST_SUITE_P(
    Directives, FilesScan,
    testing::Values(
        ScanCase{"All", "abcd,12,'x y'", 3, "abcd", 12, "x y", ALL},
        // %s skips leading white space and takes non-blank characters up to its width.
        ScanCase{"WordAfterBlanks", " \r\n\tabcd,1,'abc'", 3, "abcd", 1, "abc", ALL},
        ScanCase{"ShortWordTakesTheComma", "ab,1,'abc'", 1, "ab,1", -7, "===", 5},
        ScanCase{"WordAtWidth", "abcdef,1", 1, "abcd", -7, "===", 4},
        ScanCase{"WordEndsAtABlank", "ab ,1,'abc'", 1, "ab", -7, "===", 2},
        // %d: leading blanks and a sign; the number ends at the first non-digit.
        ScanCase{"Negative", "abcd, -42,'qqq'", 3, "abcd", -42, "qqq", ALL},
        ScanCase{"Plus", "abcd,+5,'qqq'", 3, "abcd", 5, "qqq", ALL},
        ScanCase{"NotANumber", "abcd,x,'qqq'", 1, "abcd", -7, "===", 5},
        ScanCase{"SignAlone", "abcd,-x", 1, "abcd", -7, "===", 6},
        ScanCase{"Largest", "abcd,2147483647,'qqq'", 3, "abcd", INT_MAX, "qqq", ALL},
        ScanCase{"TooLarge", "abcd,99999999999999999999,'qqq'", 3, "abcd", INT_MAX, "qqq", ALL},
        ScanCase{"Smallest", "abcd,-2147483648,'qqq'", 3, "abcd", INT_MIN, "qqq", ALL},
        ScanCase{"TooSmall", "abcd,-2147483649,'qqq'", 3, "abcd", INT_MIN, "qqq", ALL},
        // %q: the text up to the last quote on its line, padded or cut to its width.
        ScanCase{"QuotesInsideAreKept", "abcd,1,'''''", 3, "abcd", 1, "'''", ALL},
        ScanCase{"BlanksAreKept", "abcd,1,' b '", 3, "abcd", 1, " b ", ALL},
        ScanCase{"ShortIsPadded", "abcd,1,'x'", 3, "abcd", 1, "x  ", ALL},
        ScanCase{"EmptyIsBlanks", "abcd,1,''", 3, "abcd", 1, "   ", ALL},
        ScanCase{"LongIsCut", "abcd,1,'wxyz'", 3, "abcd", 1, "wxy", ALL},
        ScanCase{"ClosesAtTheLastQuoteOfItsLine", "abcd,1,'a'b'\r\n'", 3, "abcd", 1, "a'b", 12},
        ScanCase{"LineFeedEndsTheLine", "abcd,1,'a'\nb'", 3, "abcd", 1, "a  ", 10},
        ScanCase{"ControlBytesBecomeBlanks", "abcd,1,'\x08\x1b\x7f'", 3, "abcd", 1, "   ", ALL},
        ScanCase{"NulIsABlank", std::string("abcd,1,'a\0b'", 12), 3, "abcd", 1, "a b", ALL},
        // Without both quotes on one line the text is not taken and stays unread.
        ScanCase{"NoClosingQuoteBeforeCr", "abcd,1,'ab\r\n'", 2, "abcd", 1, "===", 7},
        ScanCase{"NoClosingQuoteBeforeLf", "abcd,1,'ab\n'", 2, "abcd", 1, "===", 7},
        ScanCase{"NoOpeningQuote", "abcd,1,abc'", 2, "abcd", 1, "===", 7},
        // A literal that differs stays unread.
        ScanCase{"LiteralMismatch", "abcd;1", 1, "abcd", -7, "===", 4},
        // End of input: SCAN_EOF only before the first value.
        ScanCase{"Empty", "", SCAN_EOF, "----", -7, "===", 0},
        ScanCase{"OnlyBlanks", " \r\n ", SCAN_EOF, "----", -7, "===", ALL},
        ScanCase{"EndsAfterTheWord", "abcd", 1, "abcd", -7, "===", ALL},
        ScanCase{"EndsBeforeTheNumber", "abcd,", 1, "abcd", -7, "===", ALL},
        ScanCase{"EndsBeforeTheText", "abcd,3,", 2, "abcd", 3, "===", ALL},
        // The input ends before the closing quote: none stored, all consumed.
        ScanCase{"EndsAfterTheOpeningQuote", "abcd,3,'", 2, "abcd", 3, "===", ALL},
        ScanCase{"EndsInsideTheText", "abcd,3,'xy", 2, "abcd", 3, "===", ALL},
        ScanCase{"EndsAfterAQuoteInsideTheText", "abcd,3,'x' y", 2, "abcd", 3, "===", ALL}),
    [](const testing::TestParamInfo<ScanCase>& test_info) { return std::string(test_info.param.name); });

// %Nc: exactly N characters of the line, blanks kept; a line end or the input's end among them
// fails.
struct CharsCase {
    const char* name;
    std::string input;
    int result;
    std::string chars;
};

TEST(FilesScanChars, ExactlyTheWidthOnOneLine) {
    const CharsCase cases[] = {
        {"Exact", "ab,  c d\r\n", 2, "  c d"},
        {"LongerLineKeepsTheRest", "ab,abcdefgh", 2, "abcde"},
        {"LineEndAmongThem", "ab,abc\r\nde", 1, "====="},
        {"InputEndsAmongThem", "ab,abc", 1, "====="},
        {"NulIsABlank", std::string("ab,a\0cde", 8), 2, "a cde"},
        {"ControlsAreBlanksCp437Stays", "ab,\x1b[2J\x81", 2, " [2J\x81"},
    };
    for (const CharsCase& c : cases) {
        SCOPED_TRACE(c.name);
        char word[3] = "";
        char chars[6] = "=====";
        FileScan scan(c.input);
        EXPECT_EQ(scan.scan("%2s,%5c", {scan_word(word), scan_chars(chars)}), c.result);
        EXPECT_EQ(std::string(chars), c.chars);
    }
}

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
    FileScan quoted("'abcdef'");
    EXPECT_EQ(quoted.scan("%3q", {scan_quoted(small)}), 0);
    EXPECT_STREQ(small, "--");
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

TEST(FilesScanFormat, TheLineCountsLineFeedsCrLfAndLoneCarriageReturns) {
    FileScan scan("a\r\nb\nc\rd e\r");
    EXPECT_EQ(scan.line(), 1);
    char word[2] = "";
    for (int line : {1, 2, 3, 4, 4}) {
        EXPECT_EQ(scan.scan("%1s", {scan_word(word)}), 1);
        EXPECT_EQ(scan.line(), line) << word;
    }
    EXPECT_EQ(scan.scan(" ", {}), 0);
    EXPECT_EQ(scan.line(), 5);
}

TEST(FilesPrint, AppendsFormattedText) {
    std::string out = "x";
    file_print(out, "%9s,%d,'%5s'\r\n", "1.000.00", 7, "ab");
    file_print(out, "%s", "");
    EXPECT_EQ(out, "x 1.000.00,7,'   ab'\r\n");
}

}  // namespace
