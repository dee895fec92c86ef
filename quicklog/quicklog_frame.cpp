/*
 * Draws the QuickLog box and carries out the commands that fill and edit log_entry. Values come
 * from the clock and from status_frame_state, go into the record, and reach the screen when the
 * panel is shown again. Creating an entry runs the update first, then blanks the remaining texts
 * and goes on into the same editor that modifying uses.
 */
#include "quicklog/quicklog_frame.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "frames/frames.h"
#include "panel/box.h"
#include "panel/root_panel.h"
#include "platform/console.h"
#include "platform/screen.h"
#include "quicklog/log_entry.h"
#include "quicklog/quicklog_model.h"
#include "quicklog/quicklog_panel.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"

namespace {

constexpr int FRAME_TOP = 9, FRAME_BOTTOM = 15;

// A clock value as the two digits the date and time fields hold.
unsigned two_digits(int value) {
    return static_cast<unsigned>(value) % 100;
}

void quicklog_panel_show() {
    packet_do(&quicklog_panel, PF_SHOW);
    packet_do(&root_panel, PF_NOP);
}

}  // namespace

void quicklog_frame_show(int open) {
    // The flag limits the box drawing to the first open; later calls, and calls with 0, only show
    // the panel again.
    if (open == 1 && !frame_flags.quicklog) {
        frame_flags.quicklog = 1;
        screen_high();
        draw_box(1, FRAME_TOP, SCREEN_COLS, FRAME_BOTTOM, 1, 1);
        status_frame_joints();
        if (frame_flags.memory) {  // that frame's box goes on below this one
            screen_goto(1, FRAME_BOTTOM);
            junction_line();
        }
        screen_low();
    }
    quicklog_panel_show();
}

void log_entry_update() {
    const std::tm now = console().local_time();
    LogEntry& e = log_entry;
    // tm_mon counts from 0 and tm_year from 1900, so 5 March 2024 arrives as 2, 5 and 124 and
    // becomes 03/05/24. The remainder by 100 keeps each part at two digits and the text at its
    // fixed length.
    std::snprintf(e.date, sizeof e.date, "%.2u/%.2u/%.2u", two_digits(now.tm_mon + 1),
                  two_digits(now.tm_mday), two_digits(now.tm_year + 1900));
    std::snprintf(e.time_on, sizeof e.time_on, "%.2u:%.2u", two_digits(now.tm_hour),
                  two_digits(now.tm_min));
    // Both times start equal; the arrays have the same size, so the terminator is copied too.
    std::memcpy(e.time_off, e.time_on, sizeof e.time_off);
    std::snprintf(e.frequency, sizeof e.frequency, "%s", status_frame_state.rx_freq);
    if (quicklog_model().mode_from_radio) e.mode = status_frame_state.rx_mode;
    quicklog_panel_show();
}

void log_entry_create() {
    log_entry_update();
    LogEntry& e = log_entry;
    log_text_set(e.power, "");
    log_text_set(e.station, "");
    log_text_set(e.qsl_text, "");
    log_text_set(e.remark, "");
    e.qsl_state = 0;
    log_text_set(e.rst_sent, "0-0-0");
    log_text_set(e.rst_received, "0-0-0");
    log_entry_modify();
}

void log_entry_modify() {
    packet_do(&quicklog_panel, PF_MEDIT);
    packet_do(&root_panel, PF_NOP);
}
