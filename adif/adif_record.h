// A session log record as an ADIF record. What no ADIF field gives back goes into NOTES as a line
// "Label: text", so that nothing of the record is lost.
#pragma once

#include <string>
#include <vector>

#include "adif/session_record.h"

struct AdifField {
    std::string name, value;
};
using AdifRecord = std::vector<AdifField>;  // in the order written, no field empty

// CALL (the station worked), QSO_DATE, TIME_ON, QSO_DATE_OFF (when the time off is before the
// time on), TIME_OFF, FREQ, BAND, MODE, SUBMODE, TX_PWR, RST_SENT, RST_RCVD, QSL_SENT (Y for a
// card sent, none otherwise), QSL_RCVD (Y or N), COMMENT (the QSL text) and NOTES (the remark,
// then the notes). Texts are trimmed; a blank one, and a report of 0-0-0 (the QuickLog's blank
// report), gives no field and no note.
AdifRecord adif_record_of(const SessionRecord& record);
