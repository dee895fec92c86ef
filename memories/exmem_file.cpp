/*
 * Saves the extended memories as a header followed by one row per entry, and loads them back. Rows
 * are matched to entries by their order, so writing and reading must walk the list the same way.
 * Both commands share one dialog and its file name.
 */
#include "memories/exmem_file.h"

#include "memories/exmem_frame.h"
#include "memories/exmem_list.h"
#include "memories/file_command.h"
#include "memories/model_files.h"
#include "memories/snapshot_header.h"

char exmem_file_name[FILE_NAME_LENGTH + 1] = "EXMEMS.EM   ";

namespace {

FileNameDialog exmem_file_dialog("ExMem File", 18, exmem_file_name);
const FileKind EXMEM_FILE{EXMEM_KIND, "not an ExMem file", exmem_header_accepted};

}  // namespace

bool exmem_header_accepted(const char* kind, const char* tag) {
    return header_tag_not_newer(EXMEM_KIND, kind, tag);
}

std::string exmem_file_text() {
    std::string file;
    file_header_write(file, EXMEM_KIND);
    for (const ExMemEntry& entry : exmem_list) file_model().row_write(file, entry);
    return file;
}

FileLoad exmem_text_load(std::string_view text) {
    FileLoader load(text, {file_load_place(exmem_list)});
    // The header comes first, as in exmem_file_text, and the rows follow in list order.
    load.header(EXMEM_FILE);
    for (ExMemEntry& entry : exmem_list)
        load.section([&entry](FileScan& file) { return file_model().row_read(file, entry); });
    return load.result();
}

void exmem_file_save() {
    file_command_save(exmem_file_dialog, exmem_file_name, exmem_file_text);
}

void exmem_file_load() {
    if (!file_command_load(exmem_file_dialog, exmem_file_name, exmem_text_load)) return;
    // exmem_show then reloads the view from the new list; a stale view would overwrite a loaded
    // entry at the next exmem_store_current.
    exmem_index = 0;
    exmem_show();
}
