// FT-980 radio range and amateur band limits.
#include <gtest/gtest.h>

#include "models/ft980/ft980_image.h"
#include "panel/convert.h"

namespace {

struct RangeCase {
    const char* freq;
    int in_range, in_ham_band;
};

// The values sit on both sides of the limits. A lower limit belongs to its band and an upper one
// does not: 01.500.00 and 01.999.99 are inside, 02.000.00 is outside. The last row has three
// digits before the first point and must still convert.
const RangeCase RANGE_CASES[] = {
    {"00.000.00", 0, 0}, {"00.099.99", 0, 0}, {"00.100.00", 1, 0}, {"01.499.99", 1, 0},
    {"01.500.00", 1, 1}, {"01.999.99", 1, 1}, {"02.000.00", 1, 0}, {"03.500.00", 1, 1},
    {"04.000.00", 1, 0}, {"07.000.00", 1, 1}, {"07.499.99", 1, 1}, {"07.500.00", 1, 0},
    {"10.000.00", 1, 1}, {"10.500.00", 1, 0}, {"13.999.99", 1, 0}, {"14.000.00", 1, 1},
    {"14.499.99", 1, 1}, {"14.500.00", 1, 0}, {"18.000.00", 1, 1}, {"18.500.00", 1, 0},
    {"21.000.00", 1, 1}, {"21.500.00", 1, 0}, {"24.499.99", 1, 0}, {"24.500.00", 1, 1},
    {"25.000.00", 1, 0}, {"27.999.99", 1, 0}, {"28.000.00", 1, 1}, {"28.500.00", 1, 1},
    {"29.000.00", 1, 1}, {"29.500.00", 1, 1}, {"29.999.99", 1, 1}, {"30.000.00", 0, 0},
    {"50.000.00", 0, 0}, {"129.999.9", 0, 0},
};

TEST(Ft980Ranges, RadioRangeAndHamBands) {
    for (const RangeCase& c : RANGE_CASES) {
        uint8_t bcd[4];
        // A null result means the text was not converted. The test stops there, since bcd would
        // hold no usable value for the two checks.
        ASSERT_NE(freq_text_to_bcd(c.freq, bcd), nullptr) << c.freq;
        EXPECT_EQ(freq_in_radio_range(bcd), c.in_range) << c.freq;
        EXPECT_EQ(freq_in_ham_band(bcd), c.in_ham_band) << c.freq;
    }
}

}  // namespace
