// Decimal fields and the rows' frequency texts.
#include "csv/csv_numbers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

// The value is the text times ten to the power of decimals, so six decimals turn MHz into whole
// Hz; nullopt stands for a text that is refused.
struct DecimalCase {
    const char* text;
    int decimals;
    std::optional<int64_t> value;
};

TEST(CsvNumbers, DecimalsRead) {
    // Zeros past the wanted decimals lose nothing and are taken, so 14.20000000 with six gives
    // 14'200'000, while the last 1 of 14.2000001 would be lost and refuses the text. A digit must
    // come before the point, though none need follow it.
    const DecimalCase cases[] = {
        {"14.200000", 6, 14'200'000},
        {"14.2", 6, 14'200'000},
        {"14", 6, 14'000'000},
        {"14.", 6, 14'000'000},
        {"0.100000", 6, 100'000},
        {"432.123450", 6, 432'123'450},
        {"14.20000000", 6, 14'200'000},
        {"14.2000001", 6, std::nullopt},
        {"88.5", 1, 885},
        {"100", 1, 1000},
        {"7", 0, 7},
        {"7.0", 0, 7},
        {"7.5", 0, std::nullopt},
        {"", 6, std::nullopt},
        {".5", 6, std::nullopt},
        {"-1", 6, std::nullopt},
        {"+1", 6, std::nullopt},
        {" 14.2", 6, std::nullopt},
        {"14.2 ", 6, std::nullopt},
        {"14,2", 6, std::nullopt},
        {"1e6", 6, std::nullopt},
        {"14.2.0", 6, std::nullopt},
        {"1234567890123", 0, std::nullopt},
    };
    for (const DecimalCase& c : cases)
        EXPECT_EQ(csv_decimal_read(c.text, c.decimals), c.value) << c.text << " " << c.decimals;
}

TEST(CsvNumbers, DecimalsWritten) {
    EXPECT_EQ(csv_decimal_text(14'200'000, 6), "14.200000");
    EXPECT_EQ(csv_decimal_text(100'000, 6), "0.100000");
    EXPECT_EQ(csv_decimal_text(449'999'990, 6), "449.999990");
    EXPECT_EQ(csv_decimal_text(670, 1), "67.0");
    EXPECT_EQ(csv_decimal_text(2503, 1), "250.3");
}

// The last group counts tens of Hz: 147.310.05 is 147 MHz, 310 kHz and 5 tens, or 147'310'050 Hz.
// The MHz group may have one to three digits; the others must have exactly three and two.
TEST(CsvNumbers, RowFrequencyTextsInHz) {
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"14.200.00", 14'200'000},     {"00.100.00", 100'000},      {"07.310.50", 7'310'500},
        {"147.310.05", 147'310'050},   {"007.310.00", 7'310'000},   {"449.999.99", 449'999'990},
        {"1.000.00", 1'000'000},       {"14.200.0", std::nullopt},  {"14.2000.00", std::nullopt},
        {"1420000", std::nullopt},     {"14.2x0.00", std::nullopt}, {"", std::nullopt},
        {"1234.000.00", std::nullopt}, {".000.00", std::nullopt},
    };
    for (const auto& [text, hz] : cases) EXPECT_EQ(csv_row_hz(text), hz) << text;
}

TEST(CsvNumbers, FrequenciesAsRowTextsInTheLayoutOfAnother) {
    const struct {
        int64_t hz;
        const char* layout;
        const char* text;
    } cases[] = {
        {14'200'000, "01.000.00", "14.200.00"},    {100'000, "01.000.00", "00.100.00"},
        {7'310'500, "01.000.00", "07.310.50"},     {29'999'990, "01.000.00", "29.999.99"},
        {7'310'000, "001.000.00", "007.310.00"},   {449'999'990, "001.000.00", "449.999.99"},
        {147'310'050, "001.000.00", "147.310.05"},
    };
    for (const auto& c : cases) {
        char text[FREQ_TEXT_SIZE] = "";
        csv_row_freq_set(text, c.hz, c.layout);
        EXPECT_STREQ(text, c.text);
        // Reading back is exact because each hz in the table is a multiple of 10, the smallest
        // step the text can show.
        EXPECT_EQ(csv_row_hz(text), c.hz);
    }
}

}  // namespace
