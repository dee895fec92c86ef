// The QuickLog's one contact record: what the frame shows and edits and what "Write Log Entry"
// appends to the session log.
#pragma once

#include <cstring>

#include "panel/packet.h"

constexpr int LOG_LINE_CHARS = 73;  // the QSL text and remark lines

// Every text is fixed-length, blank-padded and terminated; the editor keeps its length.
struct LogEntry {
    char date[9];        // MM/DD/YY
    char frequency[11];  // in the build's frequency layout
    int mode;            // the model's mode index
    char power[6];
    char time_on[6];  // HH:MM
    char time_off[6];
    char station[16];      // the station worked
    char rst_sent[6];      // "R-S-T": the report given to the station worked
    char rst_received[6];  // "My RST": the report received
    int qsl_state;         // index into QSL_NAMES
    char qsl_text[LOG_LINE_CHARS + 1];
    char remark[LOG_LINE_CHARS + 1];
};

// The entry being edited; the start entry once the QuickLog model is installed.
extern LogEntry log_entry;

extern const char* const QSL_NAMES[];  // by QSL state, ended by nullptr
extern const MenuItems QSL_MENU;

// The entry as at start-up.
LogEntry log_entry_initial();

// field := text, cut or blank-padded to the field's full width, terminated.
template <size_t N>
void log_text_set(char (&field)[N], const char* text) {
    const size_t len = strnlen(text, N - 1);
    std::memcpy(field, text, len);
    std::memset(field + len, ' ', N - 1 - len);
    field[N - 1] = '\0';
}
