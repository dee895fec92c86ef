/*
 * Builds the input files of the tests by filling the programs' global lists for a chosen model and
 * returning the text their own writers make of them. Installing a model is global and lasts until
 * the next install, so each builder installs first, loads start values, applies the caller's
 * change and only then makes the text. Rows for import start as a struct of defaults and become
 * fields, then a line. The fixture moves the process into a temporary directory, so tests can use
 * bare file names.
 */
#include "tests/csv/model_files.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "csv/csv_row.h"
#include "csv/csv_table.h"
#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"
#include "memories/safe_file.h"
#include "memories/snapshot_file.h"
#include "models/programs.h"
#include "radio/model.h"

namespace fs = std::filesystem;

const ModelProgram& model_installed(const std::string& key) {
    for (const ModelProgram& program : MODEL_PROGRAMS) {
        if (key != program.entry->key) continue;
        radio_model_install(*program.model);
        return program;
    }
    // An unknown key throws, so a mistyped model cannot quietly run on the one installed before.
    throw std::invalid_argument(key);
}

std::vector<std::string> model_keys() {
    std::vector<std::string> keys;
    for (const ModelProgram& program : MODEL_PROGRAMS) keys.push_back(program.entry->key);
    return keys;
}

std::string exmem_file_of(const std::string& key,
                          const std::function<void(ExMemEntry (&list)[100])>& change) {
    model_installed(key);
    exmem_init();
    // The change comes after the start values, which would otherwise overwrite it; an empty
    // function leaves them as they are.
    if (change) change(exmem_list);
    return exmem_file_text();
}

std::string snapshot_file_of(const std::string& key,
                             const std::function<void(ExMemEntry* table, int count)>& change) {
    model_installed(key);
    frame_model().defaults_load();
    if (change) change(memory_table, frame_model().memory_count);
    return snapshot_file_text();
}

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream-buffer iterators take the bytes raw, blanks and line ends included. A file that
    // cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void file_write(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string CSV_HEADER =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,"
    "TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\r\n";

std::vector<std::string> row_fields(const RowFields& r) {
    // Columns not set below stay empty, but they are there, so the row has its full width.
    std::vector<std::string> fields(CSV_COLUMN_COUNT);
    fields[CSV_LOCATION] = r.location;
    fields[CSV_NAME] = r.name;
    fields[CSV_FREQUENCY] = r.frequency;
    fields[CSV_DUPLEX] = r.duplex;
    fields[CSV_OFFSET] = r.offset;
    fields[CSV_TONE] = r.tone;
    fields[CSV_RTONE_FREQ] = r.rtone;
    fields[CSV_CTONE_FREQ] = r.ctone;
    fields[CSV_DTCS_CODE] = "023";
    fields[CSV_DTCS_POLARITY] = "NN";
    fields[CSV_MODE] = r.mode;
    fields[CSV_TSTEP] = "5.00";
    fields[CSV_COMMENT] = r.comment;
    return fields;
}

std::string row_line(const RowFields& row) {
    return csv_record(row_fields(row));
}

void InTempDir::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "torva-csv-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    fs::current_path(dir);
}

void InTempDir::TearDown() {
    safe_file_set_writer(nullptr);
    // Leave the directory before it is removed; home was noted when the fixture was constructed,
    // before SetUp moved away.
    fs::current_path(home);
    fs::remove_all(dir);
}

std::vector<std::string> InTempDir::names() const {
    std::vector<std::string> list;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
        list.push_back(fs::relative(e.path(), dir).string());
    // Directory iteration has no fixed order, so sorting makes the list comparable.
    std::sort(list.begin(), list.end());
    return list;
}
