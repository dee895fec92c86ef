// What a radio model gives the QuickLog: its mode names, the start texts that name the build or
// follow its frequency layout, and the layout of a session log record. Installed at start-up.
#pragma once

#include "panel/packet.h"

constexpr int LOG_RECORD_FIELDS = 12;

struct QuickLogModel {
    const MenuItems* mode_menu;  // the log's mode names, by the mode index of the frames
    const char* frequency;       // the entry's start frequency, in the build's frequency layout
    const char* station;         // the entry's start station worked
    const char* qsl_text;        // the start QSL line, padded with blanks when loaded
    const char* remark;          // the start remark line, padded with blanks when loaded
    // What follows each text of a session log record, whose texts are in the order date,
    // frequency, mode name, power, time on, time off, station worked, R-S-T, My RST, QSL state
    // name, QSL text, remark; every "\n" ends a line.
    const char* record_separators[LOG_RECORD_FIELDS];
    // "Update Log Entry" takes the RX row's mode; false where the radio tells no mode.
    bool mode_from_radio = true;
};

const QuickLogModel& quicklog_model();
void quicklog_model_install(const QuickLogModel& model);
