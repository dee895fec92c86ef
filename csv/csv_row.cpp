/*
 * Maps one memory entry to the fields of a CSV row and back. csv_row_form works out once per model
 * which fields its rows hold, and both directions then follow that form, so a column the model has
 * no place for is written with a fixed value and passed over on reading. Reading goes through a
 * copy of the entry, with one helper for each part giving a fault text or an empty string for
 * success. The entry itself is replaced only when all of them succeed.
 */
#include "csv/csv_row.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "csv/csv_charset.h"
#include "csv/csv_mode.h"
#include "csv/csv_numbers.h"

namespace {

constexpr int MHZ_DECIMALS = 6;   // the tools' frequencies and offsets: 14.200000
constexpr int TONE_DECIMALS = 1;  // and tones: 88.5
// The row's text ends in tens of Hz, so this is the finest step it can hold.
constexpr int64_t ROW_STEP_HZ = 10;
// What the tools write for what these rows do not hold.
constexpr const char* NO_OFFSET = "0.000000";
constexpr const char* NO_TONE = "88.5";
constexpr const char* NO_DTCS_CODE = "023";
constexpr const char* NO_DTCS_POLARITY = "NN";
constexpr const char* NO_TSTEP = "5.00";
constexpr const char* TONE_ENCODE = "Tone";
constexpr const char* TONE_SQUELCH = "TSQL";
constexpr const char* DUPLEX_OFF = "off";
constexpr unsigned EVERY_MODULE = ~0u;  // a file is for any radio of the model, fitted or not

// Whether the model's rows hold the field: two entries that differ in it alone write differently.
bool rows_hold(const FileModel& files, const ExMemEntry& start, int ExMemEntry::*field) {
    // Found by trial: the start entry and a copy with the field one higher are both written by the
    // model's own row_write, and a field that is not stored leaves the two texts equal.
    ExMemEntry other = start;
    other.*field += 1;
    std::string one, two;
    files.row_write(one, start);
    files.row_write(two, other);
    return one != two;
}

bool same_text(std::string_view a, std::string_view b) {
    // With both ends given, texts of different length compare unequal and neither is read past its
    // end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string mhz_text(int64_t hz) {
    return csv_decimal_text(hz, MHZ_DECIMALS) + " MHz";
}

// The model's tone index of that frequency: the entry's own where two have it, else the first.
int tone_index(const RadioCaps& caps, int tenths_hz, int current) {
    // The range test comes first because current is the entry's own value and may lie outside the
    // table.
    const auto has = [&](int i) {
        return i >= 0 && i < static_cast<int>(caps.tones.size()) &&
               caps.tones[static_cast<size_t>(i)].tenths_hz == tenths_hz;
    };
    // Where two indexes share a frequency, taking the first would change an entry whose tone the
    // row leaves as it is.
    if (has(current)) return current;
    for (int i = 0; i < static_cast<int>(caps.tones.size()); ++i)
        if (has(i)) return i;
    return -1;
}

// The tone the row's Tone column names, read into entry; the fault otherwise.
std::string tone_read(const CsvRowForm& form, const std::vector<std::string>& fields,
                      ExMemEntry& entry) {
    const std::string& kind = fields[CSV_TONE];
    // An empty Tone column leaves the entry's tone alone.
    if (kind.empty()) return "";
    if (!same_text(kind, TONE_ENCODE) && !same_text(kind, TONE_SQUELCH))
        return "tone mode " + quoted(kind) + " is not one the model has";
    // Each tone mode has its own frequency column; the entry holds one tone, so either ends in the
    // same field.
    const std::string& value =
        same_text(kind, TONE_ENCODE) ? fields[CSV_RTONE_FREQ] : fields[CSV_CTONE_FREQ];
    // Read in tenths of Hz to match the table: "88.5" becomes 885.
    const std::optional<int64_t> tenths = csv_decimal_read(value, TONE_DECIMALS);
    if (!tenths) return "tone " + quoted(value) + " is not a frequency in Hz";
    const int index = tone_index(*form.caps, static_cast<int>(*tenths), entry.tone);
    if (index < 0) return "tone " + value + " Hz is not one the model has";
    entry.tone = index;
    return "";
}

std::string freq_read(const CsvRowForm& form, const std::string& value, ExMemEntry& entry) {
    const std::optional<int64_t> hz = csv_decimal_read(value, MHZ_DECIMALS);
    if (!hz) return "frequency " + quoted(value) + " is not a number of MHz";
    // "14.200005" is 14200005 Hz and leaves 5 over, which the text has no digit for; it is refused
    // rather than cut.
    if (*hz % ROW_STEP_HZ != 0) return "frequency " + mhz_text(*hz) + " is finer than 10 Hz";
    if (!caps_spans_hold(form.caps->rx, *hz, EVERY_MODULE))
        return "frequency " + mhz_text(*hz) + " is outside every range the model receives";
    csv_row_freq_set(entry.freq, *hz, form.freq_layout);
    return "";
}

std::string mode_read(const CsvRowForm& form, const std::string& value, ExMemEntry& entry) {
    // An empty Mode column keeps the entry's mode.
    if (value.empty()) return "";
    const int index = csv_mode_index(*form.caps, value);
    if (index < 0) return "mode " + quoted(value) + " is not one the model has";
    entry.mode = index;
    return "";
}

// Name and Comment, joined by a blank, cut to the comment's width and padded with blanks.
bool comment_read(const CsvRowForm& form, const std::vector<std::string>& fields,
                  ExMemEntry& entry) {
    const std::string& name = fields[CSV_NAME];
    const std::string& comment = fields[CSV_COMMENT];
    // The blank goes in only when both parts have text, so a lone name or comment gets none in
    // front or behind.
    const std::string joined =
        name.empty() || comment.empty() ? name + comment : name + " " + comment;
    // Converted before the cut: one byte is then one character, and the width can be applied to
    // bytes without splitting any.
    const Cp437Text text = csv_cp437_of_utf8(joined);
    const size_t width = static_cast<size_t>(form.comment_length);
    std::string bytes = text.bytes.substr(0, width);
    bytes.resize(width, ' ');
    // The one byte more is the closing NUL of c_str(), so entry.comment needs room for width + 1
    // bytes.
    std::memcpy(entry.comment, bytes.c_str(), width + 1);
    return text.lossy;
}

std::string tone_text(const CsvRowForm& form, const ExMemEntry& entry) {
    // A negative tone becomes a huge index here, so the one test below covers both ends of the
    // range.
    const size_t index = static_cast<size_t>(entry.tone);
    if (!form.tones || index >= form.caps->tones.size()) return NO_TONE;
    return csv_decimal_text(form.caps->tones[index].tenths_hz, TONE_DECIMALS);
}

std::string mode_text(const CsvRowForm& form, const ExMemEntry& entry) {
    const ModeCaps* mode = caps_mode_at(*form.caps, entry.mode);
    return form.modes && mode ? mode->csv_mode : "";
}

std::string comment_text(const ExMemEntry& entry) {
    std::string_view comment(entry.comment);
    // For a comment of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, which
    // leaves it empty.
    comment = comment.substr(0, comment.find_last_not_of(' ') + 1);
    return csv_utf8_of_cp437(comment);
}

}  // namespace

CsvRowForm csv_row_form(const RadioModel& model) {
    const ExMemEntry& start = *model.exmems.empty_entry;
    // The form keeps pointers into the model and its empty entry, so it must not outlive them.
    return {.caps = &model.caps,
            .freq_layout = start.freq,
            .comment_length = model.frames.comment_length,
            .modes = rows_hold(model.files, start, &ExMemEntry::mode),
            .tones = !model.caps.tones.empty() && rows_hold(model.files, start, &ExMemEntry::tone)};
}

bool csv_row_fields(const CsvRowForm& form, int location, const ExMemEntry& entry,
                    std::vector<std::string>& fields) {
    const std::optional<int64_t> hz = csv_row_hz(entry.freq);
    // Clears whatever the vector held before, the column names or the last row, so that columns
    // not set below, such as Name and Duplex, are empty.
    fields.assign(CSV_COLUMN_COUNT, "");
    if (!hz) return false;
    fields[CSV_LOCATION] = std::to_string(location);
    fields[CSV_FREQUENCY] = csv_decimal_text(*hz, MHZ_DECIMALS);
    fields[CSV_OFFSET] = NO_OFFSET;
    fields[CSV_TONE] = form.tones ? TONE_ENCODE : "";
    // Both tone columns get the entry's one tone, whichever of them a reader goes by.
    fields[CSV_RTONE_FREQ] = fields[CSV_CTONE_FREQ] = tone_text(form, entry);
    fields[CSV_DTCS_CODE] = NO_DTCS_CODE;
    fields[CSV_DTCS_POLARITY] = NO_DTCS_POLARITY;
    fields[CSV_MODE] = mode_text(form, entry);
    fields[CSV_TSTEP] = NO_TSTEP;
    fields[CSV_COMMENT] = comment_text(entry);
    return true;
}

CsvRowRead csv_row_read(const CsvRowForm& form, const std::vector<std::string>& fields,
                        ExMemEntry& entry) {
    const std::string& duplex = fields[CSV_DUPLEX];
    // An empty Duplex or "off" in any case means no offset; other values are refused, since
    // dropping the offset unseen would change what the row says.
    if (!duplex.empty() && !same_text(duplex, DUPLEX_OFF))
        return {"duplex " + quoted(duplex) + ": the memories hold no transmit offset"};
    // Starts from the present entry, so whatever the row does not give is kept, and a fault
    // halfway leaves the caller's entry unchanged.
    ExMemEntry read = entry;
    std::string fault = freq_read(form, fields[CSV_FREQUENCY], read);
    // Each step runs only while there is no fault, so the first one found is the one reported.
    if (fault.empty() && form.modes) fault = mode_read(form, fields[CSV_MODE], read);
    if (fault.empty() && form.tones) fault = tone_read(form, fields, read);
    if (!fault.empty()) return {fault};
    // Comes last because it cannot fail; characters it has to replace are passed on as lossy, not
    // as a fault.
    const bool lossy = comment_read(form, fields, read);
    entry = read;
    return {"", lossy};
}
