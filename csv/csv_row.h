// One memory as a row of the CSV files that memory-programming tools write and read: the columns
// in their order, an entry of the radio programs' files as the row's fields, and the fields as
// an entry of the model.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "caps/radio_caps.h"
#include "radio/frame_state.h"
#include "shell/radio_model.h"

enum CsvColumn : size_t {
    CSV_LOCATION,
    CSV_NAME,
    CSV_FREQUENCY,
    CSV_DUPLEX,
    CSV_OFFSET,
    CSV_TONE,
    CSV_RTONE_FREQ,
    CSV_CTONE_FREQ,
    CSV_DTCS_CODE,
    CSV_DTCS_POLARITY,
    CSV_MODE,
    CSV_TSTEP,
    CSV_SKIP,
    CSV_COMMENT,
    CSV_URCALL,
    CSV_RPT1CALL,
    CSV_RPT2CALL,
    CSV_COLUMN_COUNT
};
inline constexpr std::array<std::string_view, CSV_COLUMN_COUNT> CSV_COLUMNS = {
    "Location",  "Name",      "Frequency", "Duplex",       "Offset",  "Tone",
    "rToneFreq", "cToneFreq", "DtcsCode",  "DtcsPolarity", "Mode",    "TStep",
    "Skip",      "Comment",   "URCALL",    "RPT1CALL",     "RPT2CALL"};
// A last column that is read past, as the tools write it for digital voice.
inline constexpr std::string_view CSV_LAST_COLUMN_READ_PAST = "DVCODE";

// What a model's rows hold: the frequency text in the layout of its start entries, the comment
// of its width, and a mode and a tone where writing shows them.
struct CsvRowForm {
    const RadioCaps* caps;
    const char* freq_layout;  // a frequency text of the model's layout
    int comment_length;
    bool modes;  // the rows hold the mode index
    bool tones;  // the rows hold the tone index (the caps' tones)
};
CsvRowForm csv_row_form(const RadioModel& model);

// The row of an entry at its location; false (fields left empty) when the entry's frequency
// text is unreadable.
bool csv_row_fields(const CsvRowForm& form, int location, const ExMemEntry& entry,
                    std::vector<std::string>& fields);

// How a row was read into an entry: the reason it could not be (nothing was stored then), and
// whether its comment had characters the entry cannot hold, written as '?'.
struct CsvRowRead {
    std::string fault;
    bool lossy = false;
};
// Reads a row of CSV_COLUMN_COUNT fields or more into entry, which keeps what the row leaves
// open: an empty Mode or Tone. Its location is not read here.
CsvRowRead csv_row_read(const CsvRowForm& form, const std::vector<std::string>& fields,
                        ExMemEntry& entry);
