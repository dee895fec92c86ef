// The session log: "Write Log Entry" appends the QuickLog's entry to SESSION.LOG in the current
// directory, one record per contact, laid out as quicklog/log_record_layout.h says.
#pragma once

#include <string>

#include "quicklog/log_entry.h"

constexpr const char* SESSION_LOG_NAME = "SESSION.LOG";

// The record of an entry as it goes into the file, line ends included.
std::string log_record_text(const LogEntry& entry);

// "Write Log Entry": appends the record of log_entry whole or not at all where the system lets
// it be taken back; a failure shows the file error box. The entry is not changed.
void log_entry_write();
