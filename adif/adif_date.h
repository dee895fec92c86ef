// The log's date and times as ADIF dates (YYYYMMDD) and times (HHMM).
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct AdifDate {
    int year, month, day;
};

// "MM/DD/YY" with a real day. The century: 80..99 are 1980..1999 and 00..79 are 2000..2079,
// since no DOS clock reads a year before 1980.
std::optional<AdifDate> adif_date_read(std::string_view text);
AdifDate adif_date_next(AdifDate date);  // the day after
std::string adif_date_text(AdifDate date);

// "HH:MM" from 00:00 to 23:59 as HHMM.
std::optional<std::string> adif_time_of(std::string_view text);
