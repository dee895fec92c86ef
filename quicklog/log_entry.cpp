/*
 * Builds the contact record the QuickLog starts with, from fixed texts and those of the installed
 * model, and holds the one record being edited.
 */
#include "quicklog/log_entry.h"

#include <cstdio>

#include "quicklog/quicklog_model.h"

const char* const QSL_NAMES[] = {"None", "Sent", "Rcvd", "Both", nullptr};
const MenuItems QSL_MENU{QSL_NAMES};

LogEntry log_entry_initial() {
    LogEntry e{};
    log_text_set(e.date, "00/00/00");
    std::snprintf(e.frequency, sizeof e.frequency, "%s", quicklog_model().frequency);
    e.mode = 0;
    log_text_set(e.power, "1 kW");
    log_text_set(e.time_on, "17:27");
    log_text_set(e.time_off, "17:36");
    log_text_set(e.station, quicklog_model().station);
    log_text_set(e.rst_sent, "5-9-9");
    log_text_set(e.rst_received, "5-9-9");
    e.qsl_state = 0;
    log_text_set(e.qsl_text, quicklog_model().qsl_text);
    log_text_set(e.remark, quicklog_model().remark);
    return e;
}

// Zeroed until quicklog_model_install assigns it, since log_entry_initial needs the model.
LogEntry log_entry;
