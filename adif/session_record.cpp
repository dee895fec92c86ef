#include "adif/session_record.h"

#include <optional>
#include <span>

namespace {

constexpr size_t TEXT_LINE_CHARS = 73;  // the QSL text and the remark, at most
constexpr size_t MODE_CHARS = 3;        // the longest mode name

// A text of the first line: the blanks before it, its width, and its form where the QuickLog's
// editor keeps fixed characters in it (a letter stands for any character).
struct FieldPlace {
    std::string SessionRecord::*text;
    size_t blanks_before, width;
    const char* name;
    const char* form = nullptr;
};

// Up to the mode name, whose blank follows. The 10-character frequency holds a 9-character one
// with the first of its two blanks.
constexpr FieldPlace HEAD[] = {
    {&SessionRecord::date, 0, 8, "date", "MM/DD/YY"},
    {&SessionRecord::frequency, 1, 10, "frequency"},
};
// After the mode name, to the end of the line.
constexpr FieldPlace TAIL[] = {
    {&SessionRecord::power, 2, 5, "power"},
    {&SessionRecord::time_on, 1, 5, "time on", "HH:MM"},
    {&SessionRecord::time_off, 1, 5, "time off", "HH:MM"},
    {&SessionRecord::station, 1, 15, "station worked"},
    {&SessionRecord::rst_sent, 1, 5, "R-S-T", "R-S-T"},
    {&SessionRecord::rst_received, 1, 5, "My RST", "R-S-T"},
    {&SessionRecord::qsl_state, 2, 4, "QSL state"},
};

constexpr size_t places_chars(std::span<const FieldPlace> places) {
    size_t chars = 0;
    for (const FieldPlace& place : places) chars += place.blanks_before + place.width;
    return chars;
}
constexpr size_t MODE_START = places_chars(HEAD) + 1;
constexpr size_t TAIL_CHARS = places_chars(TAIL);
constexpr size_t FIRST_LINE_MIN = MODE_START + TAIL_CHARS;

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

// Takes the places' texts from line at pos on; the reason when one does not fit.
std::optional<std::string> places_take(std::string_view line, size_t pos,
                                       std::span<const FieldPlace> places, SessionRecord& record) {
    for (const FieldPlace& place : places) {
        if (!blanks(line.substr(pos, place.blanks_before)))
            return std::string("no blank before the ") + place.name;
        pos += place.blanks_before;
        const std::string_view text = line.substr(pos, place.width);
        if (!form_fits(text, place.form))
            return std::string("the ") + place.name + " is not laid out as " + place.form;
        record.*place.text = text;
        pos += place.width;
    }
    return std::nullopt;
}

// The fields of a record's first line; the reason when the line is none.
std::optional<std::string> first_line_read(std::string_view line, SessionRecord& record) {
    if (line.size() < FIRST_LINE_MIN || line.size() > FIRST_LINE_MIN + MODE_CHARS)
        return "a line of " + std::to_string(line.size()) + " characters where a record begins (" +
               std::to_string(FIRST_LINE_MIN) + " to " +
               std::to_string(FIRST_LINE_MIN + MODE_CHARS) + ")";
    if (auto fault = places_take(line, 0, HEAD, record)) return fault;
    if (line[MODE_START - 1] != ' ') return "no blank before the mode";
    const size_t tail_start = line.size() - TAIL_CHARS;
    record.mode = line.substr(MODE_START, tail_start - MODE_START);
    return places_take(line, tail_start, TAIL, record);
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
    constexpr const char* TEXT_NAMES[] = {"QSL text", "remark"};
    std::string SessionRecord::*const texts[] = {&SessionRecord::qsl_text, &SessionRecord::remark};
    for (size_t k = 0; k < 2; ++k) {
        at = first + 1 + k;
        if (at >= lines.size()) return record_cut(lines, at);
        if (lines[at].size() > TEXT_LINE_CHARS)
            return std::string("the ") + TEXT_NAMES[k] + " is longer than " +
                   std::to_string(TEXT_LINE_CHARS) + " characters";
        record.*texts[k] = lines[at];
    }
    at = first + 3;
    if (at >= lines.size()) return record_cut(lines, at);
    if (!lines[at].empty()) return "no empty line after the remark";
    record.line = static_cast<int>(first) + 1;
    return std::nullopt;
}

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
            i += 4;
            continue;
        }
        size_t next = i + 1;
        SessionRecord scratch;
        while (next < lines.size() && first_line_read(lines[next], scratch)) ++next;
        log.faults.push_back(
            {static_cast<int>(at) + 1, static_cast<int>(i) + 1, static_cast<int>(next), *fault});
        i = next;
    }
    return log;
}
