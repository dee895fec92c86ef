#include "csv/csv_table.h"

#include <csv.h>

namespace {

// What the parser's callbacks build, and the line the next record begins on.
struct TableBuilder {
    CsvTable table;
    std::vector<std::string> fields;
    int line = 1;
    int record_line = 0;  // 0 between records
};

void field_done(void* data, size_t size, void* context) {
    auto& builder = *static_cast<TableBuilder*>(context);
    builder.fields.emplace_back(static_cast<const char*>(data), size);
}

void record_done(int, void* context) {
    auto& builder = *static_cast<TableBuilder*>(context);
    builder.table.records.push_back({builder.record_line, std::move(builder.fields)});
    builder.fields.clear();
    builder.record_line = 0;
}

// Blanks and tabs are data, as RFC 4180 has them.
int no_space(unsigned char) {
    return 0;
}

class Parser {
public:
    Parser() {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&parser_, no_space);
    }
    ~Parser() { csv_free(&parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool parse(const char& byte, TableBuilder& builder) {
        return csv_parse(&parser_, &byte, 1, field_done, record_done, &builder) == 1;
    }
    bool finish(TableBuilder& builder) {
        return csv_fini(&parser_, field_done, record_done, &builder) == 0 &&
               csv_error(&parser_) == CSV_SUCCESS;
    }
    int error() { return csv_error(&parser_); }

private:
    csv_parser parser_{};
};

std::string refusal_reason(int error) {
    return error == CSV_EPARSE ? "a quote out of place" : csv_strerror(error);
}

bool csv_needs_quotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

}  // namespace

// The text goes to the parser a byte at a time, so that each record's first line is known: a
// record begins at the first byte other than a line end after the one before it ended.
CsvTable csv_table_read(std::string_view text) {
    TableBuilder builder;
    Parser parser;
    for (size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        const bool line_end = byte == '\n' || byte == '\r';
        if (builder.record_line == 0 && !line_end) builder.record_line = builder.line;
        if (!parser.parse(byte, builder)) {
            builder.table.refusal = CsvRefusal{builder.line, refusal_reason(parser.error())};
            return builder.table;
        }
        if (byte == '\n' || (byte == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++builder.line;
    }
    if (!parser.finish(builder))
        builder.table.refusal =
            CsvRefusal{builder.record_line, "a quoted field without its closing quote"};
    return builder.table;
}

std::string csv_field(std::string_view field) {
    if (!csv_needs_quotes(field)) return std::string(field);
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csv_record(std::span<const std::string> fields) {
    if (fields.size() == 1 && fields[0].empty()) return "\"\"\r\n";
    std::string record;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        record += csv_field(fields[i]);
    }
    return record + "\r\n";
}
