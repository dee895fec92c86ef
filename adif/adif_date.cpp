/*
 * Checks the log's fixed-width date and time texts and turns them into digit strings. Text that
 * does not fit gives nullopt instead of a guess, so the caller can still keep the original. The
 * century is settled before the day is checked, because the length of February depends on the full
 * year.
 */
#include "adif/adif_date.h"

#include <cstdio>

#include "adif/adif_text.h"

namespace {

constexpr int CENTURY_PIVOT = 80;  // two-digit years from here on are in the 1900s

// The number of the two digits at text[at], or -1.
int two_digits(std::string_view text, size_t at) {
    // Callers check the text's size first, since substr throws when at lies past the end.
    return static_cast<int>(adif_number_of(text.substr(at, 2), 2, 2));
}

// month must be 1 to 12, as it indexes the table.
int month_days(int year, int month) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

}  // namespace

std::optional<AdifDate> adif_date_read(std::string_view text) {
    if (text.size() != 8 || text[2] != '/' || text[5] != '/') return std::nullopt;
    const int month = two_digits(text, 0), day = two_digits(text, 3), yy = two_digits(text, 6);
    if (month < 1 || month > 12 || yy < 0) return std::nullopt;
    const int year = yy + (yy >= CENTURY_PIVOT ? 1900 : 2000);
    // A day that is not two digits arrives as -1 and fails here too.
    if (day < 1 || day > month_days(year, month)) return std::nullopt;
    return AdifDate{year, month, day};
}

AdifDate adif_date_next(AdifDate date) {
    // The day after 12/31/99 runs through both carries and comes out as 1 January 2000.
    if (++date.day <= month_days(date.year, date.month)) return date;
    date.day = 1;
    if (++date.month <= 12) return date;
    date.month = 1;
    ++date.year;
    return date;
}

std::string adif_date_text(AdifDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

std::optional<std::string> adif_time_of(std::string_view text) {
    if (text.size() != 5 || text[2] != ':') return std::nullopt;
    const int hour = two_digits(text, 0), minute = two_digits(text, 3);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    return std::string(text.substr(0, 2)) + std::string(text.substr(3, 2));
}
