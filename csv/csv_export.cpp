/*
 * Turns a memory file of a radio program into a CSV list. The header picks the radio, whose model
 * is installed before the file is loaded into the global lists; file_memories then gives pointers
 * into those lists, and each entry becomes one record. The whole text is built in memory before
 * anything is written, so a file that is refused or does not load leaves the output untouched. A
 * memory whose frequency text cannot be read is reported and left out, and the exit status shows
 * it.
 */
#include "csv/csv_export.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "csv/csv_exit.h"
#include "csv/csv_models.h"
#include "csv/csv_row.h"
#include "csv/csv_table.h"
#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"
#include "memories/model_files.h"
#include "memories/safe_file.h"
#include "memories/snapshot_file.h"
#include "radio/model.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t FILE_LIMIT = size_t{1} << 20;  // far beyond any SnapShot or ExMem file
constexpr const char* STANDARD_OUTPUT = "-";
constexpr const char* NOT_OURS = "not an ExMem or SnapShot file of the radio programs";

// entry points into exmem_list or memory_table and owns nothing; it holds good only until those
// lists are loaded again.
struct Memory {
    int location;
    const ExMemEntry* entry;
};

// The memories of the file, loaded into the model's lists; empty with the reason when it does
// not load.
std::vector<Memory> file_memories(const std::string& kind, std::string_view bytes,
                                  std::string& reason) {
    std::vector<Memory> memories;
    FileLoad load;
    if (kind == EXMEM_KIND) {
        exmem_init();
        load = exmem_text_load(bytes);
        // The position in the list is the location, so the rows start at 0.
        for (int i = 0; i < EXMEM_COUNT; ++i) memories.push_back({i, &exmem_list[i]});
    } else {
        // A value the file does not give keeps the start value, as in the program.
        frame_model().defaults_load();
        load = snapshot_text_load(bytes);
        const FrameModel& frames = frame_model();
        // A channel's location is its index plus first_channel: with first_channel 1,
        // memory_table[0] is location 1.
        for (int k = 0; k < frames.memory_count; ++k)
            memories.push_back({frames.first_channel + k, &memory_table[k]});
    }
    // The pointers are gathered before the fault is looked at; after a failed load they are
    // dropped here, so half-loaded entries are not exported.
    if (load.fault == FileFault::NONE) return memories;
    reason = file_load_reason(load);
    return {};
}

}  // namespace

int csv_export(std::span<const ModelProgram> programs, const std::string& file,
               const std::string& output, bool force, std::ostream& out, std::ostream& err) {
    std::error_code ignored;
    const bool to_file = output != STANDARD_OUTPUT;
    // Tested before the output's existence and whatever force says, so --force cannot replace the
    // source with its own export. The call gives false on an error, such as an output that does
    // not exist yet, and the export goes on.
    if (to_file && fs::equivalent(file, output, ignored))
        return csv_failed(err, output,
                          "would replace the file it is made from, which is only read");
    if (to_file && !force && safe_file_output_exists(output.c_str()))
        return csv_output_kept(err, output);
    std::string bytes;
    if (!csv_file_read(err, file, FILE_LIMIT, bytes)) return CSV_EXIT_FAILED;

    const FileHeader header = csv_file_header(bytes);
    const ModelProgram* program = csv_model_of_tag(programs, header.tag);
    // Held as a std::string so that == compares the characters and not the addresses.
    const std::string kind = header.kind;
    if (!program || (kind != EXMEM_KIND && kind != SNAPSHOT_KIND))
        return csv_failed(err, file, NOT_OURS);
    // Must come before file_memories, which works on the installed model through frame_model() and
    // the global lists.
    radio_model_install(*program->model);
    std::string reason;
    const std::vector<Memory> memories = file_memories(kind, bytes, reason);
    if (!reason.empty()) return csv_failed(err, file, reason);

    const CsvRowForm form = csv_row_form(*program->model);
    // Holds the column names for the header record first, then is refilled for each memory by
    // csv_row_fields.
    std::vector<std::string> fields(CSV_COLUMNS.begin(), CSV_COLUMNS.end());
    std::string text = csv_record(fields);
    size_t written = 0, skipped = 0;
    for (const Memory& memory : memories) {
        if (csv_row_fields(form, memory.location, *memory.entry, fields)) {
            text += csv_record(fields);
            ++written;
        } else {
            err << file << ": location " << memory.location << ": the frequency text '"
                << memory.entry->freq << "' is not one torva-csv reads; skipped\n";
            ++skipped;
        }
    }
    if (!to_file) {
        // With the list on the standard output no summary follows; skipped rows are still reported
        // on err.
        if (!safe_stream_write(out, text))
            return csv_failed(err, "standard output", std::strerror(errno));
    } else {
        if (safe_file_replace(output.c_str(), text) != 0)
            return csv_failed(err, output, std::strerror(errno));
        csv_summary(err, output, "written", written, skipped);
    }
    // Skipped memories give CSV_EXIT_SKIPPED even though the rest were written.
    return skipped == 0 ? CSV_EXIT_DONE : CSV_EXIT_SKIPPED;
}
