/*
 * Converts a frequency text to an integer count of 10 Hz units, and that count to decimal MHz or a
 * band name. Staying in integers keeps the last digit exact and makes the comparisons at band
 * edges reliable.
 */
#include "adif/adif_freq.h"

#include <cstdio>

#include "adif/adif_text.h"

namespace {

constexpr int64_t UNITS_PER_MHZ = 100000;  // 10 Hz units
constexpr int64_t HZ_PER_UNIT = 10;

// Both edges belong to the band, and no two bands overlap, so the order of the table does not
// affect the result.
struct Band {
    const char* name;
    int64_t low_hz, high_hz;
};

// Up to 1 GHz, past the log's three MHz digits.
constexpr Band BANDS[] = {
    {"2190m", 135'700, 137'800},         {"630m", 472'000, 479'000},
    {"560m", 501'000, 504'000},          {"160m", 1'800'000, 2'000'000},
    {"80m", 3'500'000, 4'000'000},       {"60m", 5'060'000, 5'450'000},
    {"40m", 7'000'000, 7'300'000},       {"30m", 10'100'000, 10'150'000},
    {"20m", 14'000'000, 14'350'000},     {"17m", 18'068'000, 18'168'000},
    {"15m", 21'000'000, 21'450'000},     {"12m", 24'890'000, 24'990'000},
    {"10m", 28'000'000, 29'700'000},     {"8m", 40'000'000, 45'000'000},
    {"6m", 50'000'000, 54'000'000},      {"5m", 54'000'001, 69'900'000},
    {"4m", 70'000'000, 71'000'000},      {"2m", 144'000'000, 148'000'000},
    {"1.25m", 222'000'000, 225'000'000}, {"70cm", 420'000'000, 450'000'000},
    {"33cm", 902'000'000, 928'000'000},
};

}  // namespace

std::optional<int64_t> adif_freq_read(std::string_view text) {
    const size_t first_dot = text.find('.');
    // Without any dot, first_dot + 1 wraps round to 0 and this search finds nothing either, so the
    // check below covers both cases.
    const size_t second_dot = text.find('.', first_dot + 1);
    if (first_dot == std::string_view::npos || second_dot == std::string_view::npos)
        return std::nullopt;
    const int64_t mhz = adif_number_of(text.substr(0, first_dot), 1, 3);
    const int64_t khz =
        adif_number_of(text.substr(first_dot + 1, second_dot - first_dot - 1), 3, 3);
    const int64_t tens = adif_number_of(text.substr(second_dot + 1), 2, 2);
    if (mhz < 0 || khz < 0 || tens < 0) return std::nullopt;
    // "14.310.00" is 14 * 100000 + 310 * 100 + 0 = 1431000.
    return mhz * UNITS_PER_MHZ + khz * 100 + tens;
}

std::string adif_freq_text(int64_t freq) {
    char text[32];
    // The remainder is padded to five digits, or 700500 would lose its zeros and read 7.500
    // instead of 7.00500.
    std::snprintf(text, sizeof text, "%lld.%05lld", static_cast<long long>(freq / UNITS_PER_MHZ),
                  static_cast<long long>(freq % UNITS_PER_MHZ));
    return text;
}

const char* adif_band_of(int64_t freq) {
    // The table is in Hz because one edge is finer than the log's unit: 54.000.00 is still 6m,
    // 54.000.01 is 5m.
    const int64_t hz = freq * HZ_PER_UNIT;
    for (const Band& band : BANDS)
        if (hz >= band.low_hz && hz <= band.high_hz) return band.name;
    return nullptr;
}
