// What the radio model gives the QuickLog: the start texts that name the build or follow its
// frequency layout, and the layout of a session log record.
#pragma once

struct QuickLogTexts {
    const char* frequency;  // the entry's start frequency, in the build's frequency layout
    const char* qsl_text;   // the start QSL line, padded with blanks when loaded
    const char* remark;     // the start remark line, padded with blanks when loaded
};
extern const QuickLogTexts quicklog_texts;

// One whole record from the twelve texts, in the order date, frequency, mode name, power, time
// on, time off, station worked, R-S-T, My RST, QSL state name, QSL text, remark; every "\n"
// ends a line.
extern const char LOG_RECORD_FORMAT[];
