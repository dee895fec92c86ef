/*
 * Lays out the QuickLog entry on the screen and ties its fields to log_entry, so the editor works
 * on the record itself. One table lists the labels to show, the other the fields to edit, and the
 * panel joins both with the hook that decides when editing ends. The mode names are filled in
 * later by quicklog_model_install.
 */
#include "quicklog/quicklog_panel.h"

#include "panel/keyboard.h"
#include "quicklog/log_entry.h"

MenuItems quicklog_mode_items;

namespace {

// The tables below take addresses inside this record. Assigning a whole new entry to log_entry
// keeps them valid.
LogEntry& e = log_entry;  // short: the tables below name it often

constexpr uint8_t LABEL_ROW = 10, FIELD_ROW = 11, QSL_ROW = 13, REMARK_ROW = 14;
// Each mask is as long as its text, with # at the fixed separators: positions 2 and 5 of 00/00/00,
// 2 of 17:27, 1 and 3 of 5-9-9, counted from 0.
constexpr const char* DATE_MASK = "..#..#..";
constexpr const char* TIME_MASK = "..#..";
constexpr const char* RST_MASK = ".#.#.";

Packet date_label = packet_label(3, LABEL_ROW, "Date");
Packet frequency_label = packet_label(12, LABEL_ROW, "Frequency");
Packet mode_label = packet_label(23, LABEL_ROW, "Mode");
Packet power_label = packet_label(28, LABEL_ROW, "Power");
Packet time_on_label = packet_label(34, LABEL_ROW, "Time");
Packet time_off_label = packet_label(40, LABEL_ROW, "Off");
Packet station_label = packet_label(46, LABEL_ROW, "Station Worked");
Packet rst_sent_label = packet_label(62, LABEL_ROW, "R-S-T");
Packet rst_received_label = packet_label(68, LABEL_ROW, "My RST");
Packet qsl_state_label = packet_label(75, LABEL_ROW, "QSL?");
Packet qsl_text_label = packet_label(3, QSL_ROW, "?");
Packet remark_label = packet_label(3, REMARK_ROW, "?");

Packet date = packet_field(P_NP, 3, FIELD_ROW, e.date, DATE_MASK);
Packet frequency = packet_field(P_USP, 12, FIELD_ROW, e.frequency, nullptr);
// Points at the panel's own list rather than the model's, because no model is installed yet when
// this packet is built.
Packet mode = packet_menu(23, FIELD_ROW, &e.mode, &quicklog_mode_items);
Packet power = packet_field(P_USP, 28, FIELD_ROW, e.power, nullptr);
Packet time_on = packet_field(P_NP, 34, FIELD_ROW, e.time_on, TIME_MASK);
Packet time_off = packet_field(P_NP, 40, FIELD_ROW, e.time_off, TIME_MASK);
Packet station = packet_field(P_USP, 46, FIELD_ROW, e.station, nullptr);
Packet rst_sent = packet_field(P_NP, 62, FIELD_ROW, e.rst_sent, RST_MASK);
Packet rst_received = packet_field(P_NP, 68, FIELD_ROW, e.rst_received, RST_MASK);
Packet qsl_state = packet_menu(75, FIELD_ROW, &e.qsl_state, &QSL_MENU);
Packet qsl_text = packet_field(P_USP, 5, QSL_ROW, e.qsl_text, nullptr);
Packet remark = packet_field(P_USP, 5, REMARK_ROW, e.remark, nullptr);

Packet* const QUICKLOG_SHOW[] = {
    &date_label,     &frequency_label, &mode_label,     &power_label,        &time_on_label,
    &time_off_label, &station_label,   &rst_sent_label, &rst_received_label, &qsl_state_label,
    &qsl_text_label, &remark_label,    nullptr};
// The order matters: date must stay at index 0, the position quicklog_panel_hook tests.
Packet* const QUICKLOG_EDIT[] = {&date,     &frequency, &mode,     &power,        &time_on,
                                 &time_off, &station,   &rst_sent, &rst_received, &qsl_state,
                                 &qsl_text, &remark,    nullptr};
const Panel QUICKLOG_PANEL{
    .edit = QUICKLOG_EDIT, .show = QUICKLOG_SHOW, .hook = quicklog_panel_hook};

}  // namespace

Packet quicklog_panel = packet_panel(1, 1, &QUICKLOG_PANEL);

// Nonzero ends the editing. Enter on remark, index 11, wraps to date, index 0, and gives 1; Enter
// on date moves to index 1 and gives 0.
int quicklog_panel_hook() {
    return last_key == K_ENTER && field_index == 0;
}
