// The records of a session log as the QuickLog writes them, in the layout of
// quicklog/log_record_layout.h. Records that do not fit are reported and passed over up to the
// next record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One record's texts as they stand in the file, padding included.
struct SessionRecord {
    int line;  // of the record's first line, from 1
    std::string date, frequency, mode, power, time_on, time_off, station, rst_sent, rst_received,
        qsl_state, qsl_text, remark;
};

// Lines first_line to last_line left out, for the reason found at line.
struct SessionFault {
    int line, first_line, last_line;
    std::string reason;
};

struct SessionLog {
    std::vector<SessionRecord> records;
    std::vector<SessionFault> faults;
};

// Lines end at LF, a CR before it dropped; the QSL text and the remark may have lost their
// trailing blanks, and empty lines between records are passed over.
SessionLog session_log_read(std::string_view bytes);
