// The CSV reader of torva-csv on any bytes: besides staying inside its buffers, a text it reads
// gives records that, written with csv_record and read again, are the same records, each
// beginning on a line no earlier than the one before it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "csv/csv_table.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CsvTable table =
        csv_table_read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (table.refusal) {
        check(table.refusal->line >= 1);
        return 0;
    }
    std::string written;
    int line = 1;
    for (const CsvRecord& record : table.records) {
        check(record.line >= line);
        line = record.line;
        written += csv_record(record.fields);
    }
    const CsvTable again = csv_table_read(written);
    check(!again.refusal && again.records.size() == table.records.size());
    for (size_t i = 0; i < table.records.size(); ++i)
        check(again.records[i].fields == table.records[i].fields);
    return 0;
}
