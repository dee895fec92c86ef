// What a radio model gives the QuickLog: its mode names and the start texts that name the build
// or follow its frequency layout. Installed at start-up.
#pragma once

#include "panel/packet.h"

struct QuickLogModel {
    const MenuItems* mode_menu;  // the log's mode names, by the mode index of the frames
    const char* frequency;       // the entry's start frequency, in the build's frequency layout
    const char* station;         // the entry's start station worked
    const char* qsl_text;        // the start QSL line, padded with blanks when loaded
    const char* remark;          // the start remark line, padded with blanks when loaded
    // "Update Log Entry" takes the RX row's mode; false where the radio tells no mode.
    bool mode_from_radio = true;
};

const QuickLogModel& quicklog_model();
void quicklog_model_install(const QuickLogModel& model);
