/*
 * Reads a CSV memory list into the ExMem entries of one radio and writes them out as a file. The
 * text is checked as a whole first by list_rows; then the model is installed, list_start fills the
 * global exmem_list, and rows_import changes its entries row by row. Faults found in the text as a
 * whole or in the existing output end the import before anything is written, while a fault in a
 * single row costs only that row. The output is built from exmem_list at the very end.
 */
#include "csv/csv_import.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "csv/csv_charset.h"
#include "csv/csv_exit.h"
#include "csv/csv_models.h"
#include "csv/csv_numbers.h"
#include "csv/csv_row.h"
#include "csv/csv_table.h"
#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"
#include "memories/safe_file.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t LIST_LIMIT = size_t{16} << 20;         // far beyond any memory list
constexpr size_t FILE_LIMIT = size_t{1} << 20;          // and any ExMem file
constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";  // a byte order mark some editors write

int line_at(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

std::string columns_text() {
    std::string text;
    for (std::string_view column : CSV_COLUMNS)
        text += (text.empty() ? "" : ",") + std::string(column);
    return text;
}

// The names must match exactly and in order. One further column may follow, and only under the
// name CSV_LAST_COLUMN_READ_PAST. The count is tested first, so the loop cannot run past the
// fields.
bool header_fits(const std::vector<std::string>& fields) {
    const size_t count = fields.size();
    if (count != CSV_COLUMN_COUNT && count != CSV_COLUMN_COUNT + 1) return false;
    for (size_t i = 0; i < CSV_COLUMN_COUNT; ++i)
        if (fields[i] != CSV_COLUMNS[i]) return false;
    return count == CSV_COLUMN_COUNT || fields.back() == CSV_LAST_COLUMN_READ_PAST;
}

struct MemoryList {
    size_t columns;  // the header's, which every row must have
    std::vector<CsvRecord> rows;
};

// The rows of a memory list, its header line taken off; nullopt after the refusal is reported.
std::optional<MemoryList> list_rows(const std::string& name, std::string_view text,
                                    std::ostream& err) {
    // Left in place, the mark would become part of the first column's name and header_fits would
    // refuse the list.
    if (text.starts_with(UTF8_MARK)) text.remove_prefix(UTF8_MARK.size());
    const auto refused = [&](int line, const std::string& reason) {
        err << name << ':' << line << ": " << reason << "; nothing written\n";
        return std::nullopt;
    };
    // A NUL byte is valid UTF-8, so the check after this one would let it through.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        return refused(line_at(text, nul), "not text (a NUL byte)");
    // Settles for the whole text what csv_cp437_of_utf8 asks of the comments later.
    if (const size_t bad = csv_utf8_invalid_at(text); bad != std::string_view::npos)
        return refused(line_at(text, bad), "not UTF-8 text");
    CsvTable table = csv_table_read(text);
    if (table.refusal) return refused(table.refusal->line, table.refusal->reason);
    if (table.records.empty() || !header_fits(table.records.front().fields)) {
        const int line = table.records.empty() ? 1 : table.records.front().line;
        return refused(line, "not the columns of a memory list (" + columns_text() + ")");
    }
    // Taken before the erase, which removes the header and moves the first row into its place.
    const size_t columns = table.records.front().fields.size();
    table.records.erase(table.records.begin());
    return MemoryList{columns, std::move(table.records)};
}

// The output's entries as the list to change: its own where it exists, otherwise the start
// values; false after the reason is reported.
bool list_start(const ModelProgram& program, const std::string& output, std::ostream& err) {
    // Fills the list with start values, which is all a new output needs; an existing file is
    // loaded over them.
    exmem_init();
    std::error_code ignored;
    if (!fs::exists(output, ignored)) return true;
    std::string bytes;
    if (!csv_file_read(err, output, FILE_LIMIT, bytes)) return false;
    const FileHeader header = csv_file_header(bytes);
    // The search runs over a span of this one program, so it answers whether the tag is this
    // radio's, in any version, and a file of another radio in the build is refused.
    if (std::strcmp(header.kind, EXMEM_KIND) != 0 ||
        csv_model_of_tag(std::span(&program, 1), header.tag) == nullptr) {
        csv_failed(err, output, "not an ExMem file of " + std::string(program.entry->program));
        return false;
    }
    const FileLoad load = exmem_text_load(bytes);
    if (load.fault == FileFault::NONE) return true;
    csv_failed(err, output, file_load_reason(load));
    return false;
}

// changed counts rows that were imported with characters replaced, so those rows are counted in
// imported as well.
struct ImportCount {
    size_t imported = 0, skipped = 0, changed = 0;
};

// Each row into the entry of its location; a row that cannot be is reported and skipped.
ImportCount rows_import(const ModelProgram& program, const std::string& name,
                        const MemoryList& list, std::ostream& err) {
    const CsvRowForm form = csv_row_form(*program.model);
    const size_t columns = list.columns;
    ImportCount count;
    int given_on[EXMEM_COUNT] = {};  // the line of each location's row, 0 for none yet
    for (const CsvRecord& row : list.rows) {
        // Only reports and counts; each use needs its own continue to leave the row.
        const auto skip = [&](const std::string& reason) {
            err << name << ':' << row.line << ": " << reason << "; skipped\n";
            ++count.skipped;
        };
        // Must come before the fields are read by column, since a short row would be indexed past
        // its end.
        if (row.fields.size() != columns) {
            skip(std::to_string(row.fields.size()) + " fields where the header has " +
                 std::to_string(columns));
            continue;
        }
        const std::string& value = row.fields[CSV_LOCATION];
        // At zero decimals "7" and "7.0" both read as 7, while "7.5" is refused. A minus sign is
        // no digit, so "-1" gives nullopt and no test for negative values is needed.
        const std::optional<int64_t> location = csv_decimal_read(value, 0);
        if (!location || *location >= EXMEM_COUNT) {
            skip("location '" + value + "' is not 0 to 99");
            continue;
        }
        // A reference, so that setting given below marks the location as taken.
        int& given = given_on[*location];
        if (given != 0) {
            skip("location " + value + " was given on line " + std::to_string(given) + " already");
            continue;
        }
        // Writes straight into the global list, and leaves the entry as it was when it returns a
        // fault.
        const CsvRowRead read = csv_row_read(form, row.fields, exmem_list[*location]);
        if (!read.fault.empty()) {
            skip(read.fault);
            continue;
        }
        // Set only once the row is in, so a row that was skipped leaves its location free for a
        // later one.
        given = row.line;
        ++count.imported;
        if (read.lossy) {
            err << name << ':' << row.line
                << ": characters that code page 437 lacks are written as ?\n";
            ++count.changed;
        }
    }
    return count;
}

}  // namespace

int csv_import(const ModelProgram& program, const std::string& input, const std::string& output,
               std::ostream& err) {
    std::error_code ignored;
    // Without this, naming the list as its own output would overwrite the user's CSV file. An
    // output that does not exist gives false.
    if (fs::equivalent(input, output, ignored))
        return csv_failed(err, output, "would replace the memory list, which is only read");
    std::string text;
    if (!csv_file_read(err, input, LIST_LIMIT, text)) return CSV_EXIT_FAILED;
    const std::optional<MemoryList> list = list_rows(input, text, err);
    if (!list) return CSV_EXIT_FAILED;
    // The list's start values and the loading of the old output depend on the model, so it is
    // installed before list_start.
    radio_model_install(*program.model);
    if (!list_start(program, output, err)) return CSV_EXIT_FAILED;

    const ImportCount count = rows_import(program, input, *list, err);
    // The file is written even when rows were skipped; their entries keep what list_start gave
    // them.
    if (safe_file_replace(output.c_str(), exmem_file_text()) != 0)
        return csv_failed(err, output, std::strerror(errno));
    csv_summary(err, output, "imported", count.imported, count.skipped);
    // A replaced character counts against the status just as a skipped row does.
    return count.skipped + count.changed == 0 ? CSV_EXIT_DONE : CSV_EXIT_SKIPPED;
}
