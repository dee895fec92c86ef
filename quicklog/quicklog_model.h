// What a radio model gives the QuickLog: its mode names, the start texts that name the build or
// follow its frequency layout, and the layout of a session log record. Installed at start-up.
#pragma once

#include "panel/packet.h"

struct QuickLogModel {
    const MenuItems* mode_menu;  // the log's mode names, by the mode index of the frames
    const char* frequency;       // the entry's start frequency, in the build's frequency layout
    const char* qsl_text;        // the start QSL line, padded with blanks when loaded
    const char* remark;          // the start remark line, padded with blanks when loaded
    // One whole record from the twelve texts, in the order date, frequency, mode name, power,
    // time on, time off, station worked, R-S-T, My RST, QSL state name, QSL text, remark; every
    // "\n" ends a line.
    const char* record_format;
};

const QuickLogModel& quicklog_model();
void quicklog_model_install(const QuickLogModel& model);
