// The layout of a session log record, the one "Write Log Entry" writes and torva-adif reads, the
// same for every model: four lines, each ended by CR LF. The first holds the texts from the date
// to the QSL state name in columns, each blank-padded to its width and set apart by blanks; only
// the mode name keeps its own length. Then come the QSL text, the remark and an empty line.
#pragma once

#include <cstddef>
#include <iterator>

#include "quicklog/log_entry.h"

// One text of a record.
struct LogColumn {
    const char* name;            // how a fault in the text is named
    size_t blanks_before;        // on its line
    size_t width;                // the text is blank-padded to it
    bool own_length = false;     // the text is as long as it is, up to width, and not padded
    const char* form = nullptr;  // where the QuickLog's editor keeps fixed characters in the text
                                 // (a letter stands for any character)
};

constexpr size_t log_width(size_t text_size) {
    return text_size - 1;  // the entry's text less its terminator
}

// The first line, in the order of the texts. A 9-character frequency leaves the last place of its
// column blank.
constexpr LogColumn LOG_FIRST_LINE[] = {
    {"date", 0, log_width(sizeof LogEntry::date), false, "MM/DD/YY"},
    {"frequency", 1, log_width(sizeof LogEntry::frequency)},
    {"mode", 1, 3, true},  // the longest mode name
    {"power", 2, log_width(sizeof LogEntry::power)},
    {"time on", 1, log_width(sizeof LogEntry::time_on), false, "HH:MM"},
    {"time off", 1, log_width(sizeof LogEntry::time_off), false, "HH:MM"},
    {"station worked", 1, log_width(sizeof LogEntry::station)},
    {"R-S-T", 1, log_width(sizeof LogEntry::rst_sent), false, "R-S-T"},
    {"My RST", 1, log_width(sizeof LogEntry::rst_received), false, "R-S-T"},
    {"QSL state", 2, 4},  // the QSL state names
};

// The lines after it, a text each: the QSL text and the remark. The empty line follows them.
constexpr LogColumn LOG_TEXT_LINES[] = {
    {"QSL text", 0, log_width(sizeof LogEntry::qsl_text)},
    {"remark", 0, log_width(sizeof LogEntry::remark)},
};

constexpr size_t LOG_RECORD_LINES = 1 + std::size(LOG_TEXT_LINES) + 1;
constexpr const char* LOG_LINE_END = "\r\n";
