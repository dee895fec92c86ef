/*
 * Converts numbers between text and whole units, with integers throughout so that no rounding
 * creeps in. Two forms are handled: the CSV fields' decimals, and the rows' frequency texts with
 * two points. The readers check the form strictly and give nullopt for what does not fit; the
 * writers trust their callers to pass values that are not negative.
 */
#include "csv/csv_numbers.h"

#include <cstdio>
#include <cstring>

namespace {

// Also keeps the sum within int64_t: twelve digits at six decimals stay below 10^18.
constexpr size_t WHOLE_DIGITS = 12;  // far beyond any frequency or tone

// True for an empty text as well, so a caller that needs a digit must test for that itself.
bool all_digits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

int64_t digits_value(std::string_view digits) {
    int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

int64_t power_of_ten(int exponent) {
    int64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// "D.DDD.DD" with the MHz digits, kHz and tens of Hz at their places.
constexpr int64_t HZ_PER_MHZ = 1'000'000;
constexpr int64_t HZ_PER_KHZ = 1'000;
constexpr int64_t HZ_PER_TEN = 10;

}  // namespace

std::optional<int64_t> csv_decimal_read(std::string_view text, int decimals) {
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    // ".5" is refused for want of a whole part, while "5." passes with an empty fraction worth 0.
    if (whole.empty() || whole.size() > WHOLE_DIGITS || !all_digits(whole) || !all_digits(fraction))
        return std::nullopt;
    const size_t places = static_cast<size_t>(decimals);
    if (fraction.size() > places) {
        // At six decimals "14.2000000" passes and loses its last zero; "14.2000001" is refused,
        // not rounded.
        if (fraction.substr(places).find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        fraction = fraction.substr(0, places);
    }
    const int64_t scale = power_of_ten(decimals);
    // Scales a short fraction up to its place: "2" at six decimals is 2 * 10^5 = 200000, which
    // with 14 * 10^6 makes 14200000.
    const int64_t part =
        digits_value(fraction) * power_of_ten(decimals - static_cast<int>(fraction.size()));
    return digits_value(whole) * scale + part;
}

std::string csv_decimal_text(int64_t value, int decimals) {
    const int64_t scale = power_of_ten(decimals);
    char text[48];
    // The remainder is padded with zeros to the full width: 7050000 at six decimals is 7 and
    // 50000, written "7.050000".
    std::snprintf(text, sizeof text, "%lld.%0*lld", static_cast<long long>(value / scale), decimals,
                  static_cast<long long>(value % scale));
    return text;
}

std::optional<int64_t> csv_row_hz(const char* text) {
    const std::string_view t(text);
    const size_t first = t.find('.');
    // In "14.200.00" the first point is at 2, the length is 2 + 7 = 9 and the second point is at
    // 6. A text without a point gives npos, which is above 3 and refused too.
    if (first < 1 || first > 3 || t.size() != first + 7 || t[first + 4] != '.') return std::nullopt;
    const std::string_view mhz = t.substr(0, first), khz = t.substr(first + 1, 3),
                           tens = t.substr(first + 5, 2);
    if (!all_digits(mhz) || !all_digits(khz) || !all_digits(tens)) return std::nullopt;
    return digits_value(mhz) * HZ_PER_MHZ + digits_value(khz) * HZ_PER_KHZ +
           digits_value(tens) * HZ_PER_TEN;
}

void csv_row_freq_set(char (&text)[FREQ_TEXT_SIZE], int64_t hz, const char* layout) {
    // The count of characters before the layout's first point sets the zero padding: with two of
    // them 7050000 Hz is "07.050.00".
    const int mhz_digits = static_cast<int>(std::strcspn(layout, "."));
    std::snprintf(text, sizeof text, "%0*lld.%03lld.%02lld", mhz_digits,
                  static_cast<long long>(hz / HZ_PER_MHZ),
                  static_cast<long long>(hz % HZ_PER_MHZ / HZ_PER_KHZ),
                  static_cast<long long>(hz % HZ_PER_KHZ / HZ_PER_TEN));
}
