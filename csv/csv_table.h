// CSV text as RFC 4180 has it: records of fields separated by commas, ended by CR LF (LF or CR
// alone read as well); a field with a comma, a quote or a line end in it is quoted, its quotes
// doubled. Reading goes through libcsv in its strict mode.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    int line;  // the line the record begins on, 1 the first
    std::vector<std::string> fields;
};

// Why the text is no CSV at all, and the line where that shows.
struct CsvRefusal {
    int line;
    std::string reason;
};

struct CsvTable {
    std::vector<CsvRecord> records;  // empty lines give none
    std::optional<CsvRefusal> refusal;
};

// The records of the text. Blanks belong to the fields; the text is refused at a quote out of
// place (in an unquoted field, or after a closing quote) and at a quoted field the text ends in.
CsvTable csv_table_read(std::string_view text);

// The field as CSV: quoted where it holds a comma, a quote or a line end, or begins or ends with
// a blank (which some readers would take off).
std::string csv_field(std::string_view field);
// The fields as one record, CR LF included; a record of one empty field is "" (an empty line
// would be no record).
std::string csv_record(std::span<const std::string> fields);
