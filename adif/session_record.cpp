/*
 * Splits a log into lines and reads them in groups: a first line cut into columns by the layout
 * tables, then the text lines, then an empty line. A group that does not fit is recorded as a
 * fault, and reading goes on at the next line that passes as a first line. The tables of member
 * pointers run parallel to the layout's columns.
 */
#include "adif/session_record.h"

#include <iterator>
#include <optional>
#include <span>

#include "quicklog/log_record_layout.h"

namespace {

// The record's texts in the order of the layout's columns.
std::string SessionRecord::*const FIRST_LINE_TEXTS[] = {
    &SessionRecord::date,     &SessionRecord::frequency, &SessionRecord::mode,
    &SessionRecord::power,    &SessionRecord::time_on,   &SessionRecord::time_off,
    &SessionRecord::station,  &SessionRecord::rst_sent,  &SessionRecord::rst_received,
    &SessionRecord::qsl_state};
std::string SessionRecord::*const TEXT_LINE_TEXTS[] = {&SessionRecord::qsl_text,
                                                       &SessionRecord::remark};
// These checks compare only the counts. A column moved in the layout must be moved by hand in the
// table above as well, or its text lands in the wrong member.
static_assert(std::size(FIRST_LINE_TEXTS) == std::size(LOG_FIRST_LINE));
static_assert(std::size(TEXT_LINE_TEXTS) == std::size(LOG_TEXT_LINES));

// The first line's length with its texts of their own length empty, and with them full.
constexpr size_t first_line_chars(bool own_full) {
    size_t chars = 0;
    for (const LogColumn& column : LOG_FIRST_LINE)
        chars += column.blanks_before + (column.own_length && !own_full ? 0 : column.width);
    return chars;
}
constexpr size_t FIRST_LINE_MIN = first_line_chars(false), FIRST_LINE_MAX = first_line_chars(true);

// The line's length tells the one text of its own length how long it is.
constexpr bool own_length_once() {
    size_t count = 0;
    for (const LogColumn& column : LOG_FIRST_LINE) count += column.own_length;
    return count <= 1;
}
static_assert(own_length_once());

// A capital letter in the form stands for any character, and everything else must match exactly,
// so a form like MM/DD/YY asks only for the two slashes. A null form fits any text. The text must
// be at least as long as the form, as its length is not tested here.
bool form_fits(std::string_view text, const char* form) {
    for (size_t i = 0; form != nullptr && form[i] != '\0'; ++i) {
        const bool letter = (form[i] >= 'A' && form[i] <= 'Z');
        if (!letter && text[i] != form[i]) return false;
    }
    return true;
}

bool blanks(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The fields of a record's first line; the reason when the line is none.
std::optional<std::string> first_line_read(std::string_view line, SessionRecord& record) {
    // With the length in this range, the blanks and widths below add up to exactly the line's
    // length, so no column starts past its end.
    if (line.size() < FIRST_LINE_MIN || line.size() > FIRST_LINE_MAX)
        return "a line of " + std::to_string(line.size()) + " characters where a record begins (" +
               std::to_string(FIRST_LINE_MIN) + " to " + std::to_string(FIRST_LINE_MAX) + ")";
    size_t pos = 0;
    for (size_t i = 0; i < std::size(LOG_FIRST_LINE); ++i) {
        const LogColumn& column = LOG_FIRST_LINE[i];
        if (!blanks(line.substr(pos, column.blanks_before)))
            return std::string("no blank before the ") + column.name;
        pos += column.blanks_before;
        // What the line has beyond the minimum belongs to the text of its own length: if the
        // minimum were 60, a line of 64 would give it 4 characters.
        const size_t width = column.own_length ? line.size() - FIRST_LINE_MIN : column.width;
        const std::string_view text = line.substr(pos, width);
        if (!form_fits(text, column.form))
            return std::string("the ") + column.name + " is not laid out as " + column.form;
        // Filled column by column, so after a fault the record holds only the columns before it.
        record.*FIRST_LINE_TEXTS[i] = text;
        pos += width;
    }
    return std::nullopt;
}

// A record the file ends inside of, found at its last line.
std::string record_cut(std::span<const std::string_view> lines, size_t& at) {
    at = lines.size() - 1;
    return "the file ends inside the record";
}

// The record whose first line is lines[first]; else the reason and the line it was found at.
std::optional<std::string> record_read(std::span<const std::string_view> lines, size_t first,
                                       SessionRecord& record, size_t& at) {
    at = first;
    if (auto fault = first_line_read(lines[first], record)) return fault;
    for (size_t k = 0; k < std::size(LOG_TEXT_LINES); ++k) {
        const LogColumn& column = LOG_TEXT_LINES[k];
        at = first + 1 + k;
        if (at >= lines.size()) return record_cut(lines, at);
        if (lines[at].size() > column.width)
            return std::string("the ") + column.name + " is longer than " +
                   std::to_string(column.width) + " characters";
        record.*TEXT_LINE_TEXTS[k] = lines[at];
    }
    // The empty line is required of the last record too: a file that ends right after the remark
    // counts as cut.
    at = first + LOG_RECORD_LINES - 1;
    if (at >= lines.size()) return record_cut(lines, at);
    if (!lines[at].empty())
        return std::string("no empty line after the ") + std::rbegin(LOG_TEXT_LINES)->name;
    record.line = static_cast<int>(first) + 1;
    return std::nullopt;
}

// The lines are views into bytes, which must outlive them. A last line without LF counts, but a
// final LF starts no further line: "a", LF, "b", LF gives two lines.
std::vector<std::string_view> log_lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

SessionLog session_log_read(std::string_view bytes) {
    const std::vector<std::string_view> lines = log_lines(bytes);
    SessionLog log;
    size_t i = 0;
    while (i < lines.size()) {
        if (lines[i].empty()) {
            ++i;
            continue;
        }
        SessionRecord record{};
        size_t at = i;
        const std::optional<std::string> fault = record_read(lines, i, record, at);
        if (!fault) {
            log.records.push_back(std::move(record));
            i += LOG_RECORD_LINES;
            continue;
        }
        // The search starts right after the group's first line and not after the line at fault,
        // because the next record may begin inside the lines this one claimed. Only the length and
        // layout of a first line are tested, into a scratch record that is thrown away.
        size_t next = i + 1;
        SessionRecord scratch;
        while (next < lines.size() && first_line_read(lines[next], scratch)) ++next;
        log.faults.push_back(
            {static_cast<int>(at) + 1, static_cast<int>(i) + 1, static_cast<int>(next), *fault});
        i = next;
    }
    return log;
}
