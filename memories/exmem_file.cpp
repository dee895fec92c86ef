#include "memories/exmem_file.h"

#include <cstring>

#include "memories/exmem_frame.h"
#include "memories/exmem_list.h"
#include "memories/model_files.h"
#include "memories/safe_file.h"
#include "radio/model.h"
#include "shell/error_box.h"

char exmem_file_name[FILE_NAME_LENGTH + 1] = "EXMEMS.EM   ";

namespace {

// Far more than an ExMem file holds; what lies beyond is never read.
constexpr size_t EXMEM_READ_LIMIT = 1 << 20;

FileNameDialog exmem_file_dialog("ExMem File", 18, exmem_file_name);

}  // namespace

bool exmem_header_accepted(const char* kind, const char* tag) {
    return std::strcmp(kind, EXMEM_KIND) == 0 && std::strcmp(model_texts.program_tag, tag) >= 0;
}

std::string exmem_file_text() {
    std::string file;
    file_header_write(file, EXMEM_KIND);
    for (const ExMemEntry& entry : exmem_list) file_row_write(file, entry);
    return file;
}

FileLoad exmem_text_load(std::string_view text) {
    FileScan file(text);
    FileHeader header;
    if (file_header_read(file, header) == SCAN_EOF) return FileLoad::ENDED;
    if (!exmem_header_accepted(header.kind, header.tag)) return FileLoad::REFUSED;
    for (ExMemEntry& entry : exmem_list)
        if (file_row_read(file, entry) == SCAN_EOF) return FileLoad::ENDED;
    return FileLoad::LOADED;
}

void exmem_file_save() {
    if (!exmem_file_dialog.run(FILE_COMMAND_SAVE)) return;
    const std::string name = file_name_from_field(exmem_file_name);
    if (safe_file_replace(name.c_str(), exmem_file_text()) != 0)
        error_box(ERROR_BOX_FILE, exmem_file_name);
}

void exmem_file_load() {
    if (!exmem_file_dialog.run(FILE_COMMAND_LOAD)) return;
    const std::string name = file_name_from_field(exmem_file_name);
    std::string text;
    if (safe_file_read(name.c_str(), text, EXMEM_READ_LIMIT) != 0) {
        error_box(ERROR_BOX_FILE, exmem_file_name);
        return;
    }
    if (!file_load_reported(exmem_text_load(text), exmem_file_name)) return;
    exmem_index = 0;
    exmem_show();
}
