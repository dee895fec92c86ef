// Frequency steps that wrap around the FT-747GX's range.
#include <gtest/gtest.h>

#include <cstring>

#include "cat/radio_driver.h"
#include "modelkit/freq_wrap.h"
#include "models/ft747/ft747_caps.h"
#include "panel/convert.h"

namespace {

struct StepCase {
    const char* from;
    const char* step;
    int down;
    const char* to;  // nullptr: the step never lands in the range
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.from << (c.down ? " - " : " + ") << c.step;
}

const StepCase STEP_CASES[] = {
    {"14.200.00", "00.010.00", 0, "14.210.00"},
    {"14.200.00", "00.010.00", 1, "14.190.00"},
    {"29.500.00", "01.000.00", 0, "00.500.00"},
    {"29.800.00", "00.500.00", 0, "00.300.00"},
    {"00.100.00", "00.005.00", 1, "29.095.00"},
    {"29.980.00", "00.050.00", 0, "00.130.00"},  // 0.030.00 and 0.080.00 lie below the range
    {"29.999.99", "00.000.01", 0, "00.100.00"},  // from 0.000.00 up by 10 Hz to the bottom
    {"29.999.99", "00.000.01", 1, "29.999.98"},
    {"00.100.00", "00.000.01", 1, "29.099.99"},
    {"00.100.00", "00.000.00", 0, "00.100.00"},
    {"00.150.00", "35.000.00", 1, "29.150.00"},  // the borrow does not count
    {"00.150.00", "30.000.00", 0, "00.150.00"},
    {"29.050.00", "30.000.00", 0, nullptr},  // always past 30 MHz, back to 0.050.00
};

class Ft747FreqStep : public testing::TestWithParam<StepCase> {};

TEST_P(Ft747FreqStep, Wrapped) {
    const StepCase& c = GetParam();
    uint8_t freq[4], step[4];
    ASSERT_NE(freq_text_to_bcd(c.from, freq), nullptr);
    ASSERT_NE(freq_text_to_bcd(c.step, step), nullptr);
    const int result = freq_step_wrapped(freq, step, c.down, FT747_HF[0]);
    if (!c.to) {
        EXPECT_EQ(result, -1);
        return;
    }
    EXPECT_EQ(result, 0);
    char text[FREQ_TEXT_SIZE];
    bcd_to_freq_text(freq, text);
    EXPECT_STREQ(text, c.to);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft747FreqStep, testing::ValuesIn(STEP_CASES));

}  // namespace
