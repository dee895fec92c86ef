// The field readings one by one: dates and the century, times, frequencies and bands, power
// texts, mode names, and the log's bytes as ADIF text.
#include <gtest/gtest.h>

#include "adif/adif_date.h"
#include "adif/adif_freq.h"
#include "adif/adif_mode.h"
#include "adif/adif_power.h"
#include "adif/adif_text.h"

namespace {

// Turns a refused date into "none", so that accepted and refused texts compare as plain strings.
std::string date_of(const char* text) {
    const std::optional<AdifDate> date = adif_date_read(text);
    return date ? adif_date_text(*date) : "none";
}

// The years 80 and 79 hold the two sides of the window: 80 to 99 read as 19yy, 00 to 79 as 20yy.
TEST(AdifDate, TwoDigitYearsFrom80AreThe1900s) {
    EXPECT_EQ(date_of("03/07/89"), "19890307");
    EXPECT_EQ(date_of("01/01/80"), "19800101");
    EXPECT_EQ(date_of("12/31/99"), "19991231");
    EXPECT_EQ(date_of("01/01/00"), "20000101");
    EXPECT_EQ(date_of("12/31/79"), "20791231");
}

TEST(AdifDate, OnlyRealDaysRead) {
    EXPECT_EQ(date_of("02/29/00"), "20000229");  // 2000 is a leap year
    EXPECT_EQ(date_of("02/29/96"), "19960229");
    EXPECT_EQ(date_of("02/29/99"), "none");
    EXPECT_EQ(date_of("04/31/89"), "none");
    EXPECT_EQ(date_of("00/00/00"), "none");  // the QuickLog's date before any update
    EXPECT_EQ(date_of("13/01/89"), "none");
    // Eight characters long like a good date, so a check of the length alone would let it through.
    EXPECT_EQ(date_of("1/07/89 "), "none");
    EXPECT_EQ(date_of("03-07-89"), "none");
}

// Starts from full dates, not two-digit texts, and covers each kind of step: within a month, over
// a month's end, over February in leap and common years, and over a year's end.
TEST(AdifDate, TheDayAfter) {
    EXPECT_EQ(adif_date_text(adif_date_next({1989, 3, 7})), "19890308");
    EXPECT_EQ(adif_date_text(adif_date_next({1996, 2, 28})), "19960229");
    EXPECT_EQ(adif_date_text(adif_date_next({1999, 2, 28})), "19990301");
    EXPECT_EQ(adif_date_text(adif_date_next({1989, 4, 30})), "19890501");
    EXPECT_EQ(adif_date_text(adif_date_next({1999, 12, 31})), "20000101");
}

TEST(AdifTime, HoursAndMinutes) {
    EXPECT_EQ(adif_time_of("09:05"), "0905");
    EXPECT_EQ(adif_time_of("00:00"), "0000");
    EXPECT_EQ(adif_time_of("23:59"), "2359");
    // One past the last hour, then one past the last minute. The two after them have a blank for
    // the leading zero and no colon, which is the form adif_time_of itself returns.
    EXPECT_EQ(adif_time_of("24:00"), std::nullopt);
    EXPECT_EQ(adif_time_of("12:60"), std::nullopt);
    EXPECT_EQ(adif_time_of(" 9:05"), std::nullopt);
    EXPECT_EQ(adif_time_of("0905"), std::nullopt);
}

// The reading counts in 10 Hz steps: 14.310.00 is 14 * 100000 + 310 * 100 + 0 = 1431000. The text
// always has five decimals and drops leading zeros of the MHz, but keeps one digit before the
// point.
TEST(AdifFreq, BothLayoutsInMhzDownTo10Hz) {
    EXPECT_EQ(adif_freq_read("14.310.00"), 1431000);
    EXPECT_EQ(adif_freq_text(*adif_freq_read("14.310.00")), "14.31000");
    EXPECT_EQ(adif_freq_text(*adif_freq_read("07.050.37")), "7.05037");
    EXPECT_EQ(adif_freq_text(*adif_freq_read("147.310.00")), "147.31000");
    EXPECT_EQ(adif_freq_text(*adif_freq_read("007.310.00")), "7.31000");
    EXPECT_EQ(adif_freq_text(*adif_freq_read("00.000.01")), "0.00001");
    EXPECT_EQ(adif_freq_text(*adif_freq_read("999.999.99")), "999.99999");
}

// Some of these have the length of a valid text: "14.250.00." and "1 4.250.00" are ten characters,
// as is "147.310.00". The place of each digit and dot must be checked as well.
TEST(AdifFreq, OtherTextsDoNotRead) {
    for (const char* text : {"", "14.25", "14.250", "14.250.0", "14.2500.00", "1234.250.00",
                             "14.250.00.", ".250.00", "14,250.00", "14.25a.00", "1 4.250.00"})
        EXPECT_EQ(adif_freq_read(text), std::nullopt) << text;
}

// Both edges belong to a band: 02.000.00 is still 160m and one 10 Hz step more is in none. Where
// two bands meet at 54 MHz, the edge itself goes to the lower one, 6m, and 54.000.01 to 5m.
TEST(AdifFreq, BandsWithTheirEdges) {
    const struct {
        const char* freq;
        const char* band;
    } cases[] = {
        {"00.135.70", "2190m"}, {"00.475.00", "630m"},   {"01.800.00", "160m"},
        {"02.000.00", "160m"},  {"02.000.01", nullptr},  {"03.799.99", "80m"},
        {"05.357.00", "60m"},   {"07.300.00", "40m"},    {"10.120.00", "30m"},
        {"14.350.01", nullptr}, {"14.350.00", "20m"},    {"18.100.00", "17m"},
        {"21.300.00", "15m"},   {"24.940.00", "12m"},    {"29.600.00", "10m"},
        {"29.700.01", nullptr}, {"40.680.00", "8m"},     {"50.125.00", "6m"},
        {"54.000.00", "6m"},    {"54.000.01", "5m"},     {"70.200.00", "4m"},
        {"144.310.00", "2m"},   {"223.500.00", "1.25m"}, {"432.100.00", "70cm"},
        {"915.000.00", "33cm"}, {"12.000.00", nullptr},  {"00.000.00", nullptr},
    };
    for (const auto& c : cases) {
        const char* band = adif_band_of(*adif_freq_read(c.freq));
        // EXPECT_STREQ accepts null pointers and holds two of them equal, so a nullptr row checks
        // that no band was found.
        EXPECT_STREQ(band, c.band) << c.freq;
    }
}

// A kW value is scaled by 1000, so "1.5kW" gives "1500". Needless zeros and a bare point go, but a
// lone 0 stays. ".001k" is refused because k without W is no unit, not because the value is small.
TEST(AdifPower, WattsWhereTheTextIsANumber) {
    const struct {
        const char* text;
        const char* watts;
    } cases[] = {
        {"100W", "100"}, {"100 W", "100"}, {"1 kW", "1000"}, {"1KW", "1000"}, {"1.5kW", "1500"},
        {"5", "5"},      {"50 w", "50"},   {"0.5W", "0.5"},  {".5 W", "0.5"}, {"007W", "7"},
        {"2.50", "2.5"}, {"0W", "0"},      {"1.25", "1.25"}, {"100.", "100"}, {".001k", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> watts = adif_power_of(c.text);
        EXPECT_EQ(watts.value_or("none"), c.watts ? c.watts : "none") << c.text;
    }
}

TEST(AdifPower, OtherTextsAreNoPower) {
    for (const char* text : {"", "QRP", "W", "kW", "-5W", "5 mW", "1e3", "1.2.3", "5W W", "full"})
        EXPECT_EQ(adif_power_of(text), std::nullopt) << text;
}

// Sidebands become submodes of SSB, while the wide and narrow variants fall together into their
// base mode. The submode is then an empty string and not null, which EXPECT_STREQ would tell
// apart.
TEST(AdifMode, EveryNameOfEveryRadio) {
    const struct {
        const char* name;
        const char* mode;
        const char* submode;
    } cases[] = {
        {"LSB", "SSB", "LSB"}, {"USB", "SSB", "USB"}, {"CW", "CW", ""},  {"CWW", "CW", ""},
        {"CWN", "CW", ""},     {"AM", "AM", ""},      {"AMW", "AM", ""}, {"AMN", "AM", ""},
        {"FM", "FM", ""},      {"FMW", "FM", ""},     {"FMN", "FM", ""}, {"FSK", "RTTY", ""},
    };
    for (const auto& c : cases) {
        const ModeCaps* mode = adif_mode_of(c.name);
        // ASSERT and not EXPECT, since the next lines dereference mode; an unknown name ends the
        // whole test here.
        ASSERT_NE(mode, nullptr) << c.name;
        EXPECT_STREQ(mode->adif_mode, c.mode) << c.name;
        EXPECT_STREQ(mode->adif_submode, c.submode) << c.name;
    }
    EXPECT_EQ(adif_mode_of(""), nullptr);
    // Names match by exact case, so the lower-case form of a listed name is not found.
    EXPECT_EQ(adif_mode_of("usb"), nullptr);
    EXPECT_EQ(adif_mode_of("PKT"), nullptr);
}

TEST(AdifText, TrimmedAsciiAndEscaped) {
    EXPECT_EQ(adif_trimmed("  K1ABC   "), "K1ABC");
    EXPECT_EQ(adif_trimmed("     "), "");
    EXPECT_EQ(adif_trimmed("a  b"), "a  b");
    // Each byte outside printable ASCII becomes one '?', so the length stays the same. In these
    // literals a \x escape runs on over every hex digit after it; \x81 ends here only because 'l'
    // is none.
    EXPECT_EQ(adif_ascii("M\x81ller \xE1 ~"), "M?ller ? ~");
    EXPECT_EQ(adif_ascii("tab\there"), "tab?here");
    EXPECT_EQ(adif_escaped("M\x81ller \xE1"), "M\\x81ller \\xE1");
    // The backslash is doubled so that one in the log can't be mistaken for the start of an
    // escape. 0x7F is escaped although it is below 0x80, as it isn't printable.
    EXPECT_EQ(adif_escaped("C:\\LOG\x7F"), "C:\\\\LOG\\x7F");
    EXPECT_EQ(adif_escaped("plain text"), "plain text");
}

}  // namespace
