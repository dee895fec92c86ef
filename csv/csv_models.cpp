/*
 * Looks up a radio among the build's programs, either by its key or by the tag in a file's header.
 * The pointers returned point into the caller's span and live as long as its programs.
 */
#include "csv/csv_models.h"

namespace {

std::string_view tag_program(std::string_view tag) {
    // Without a '/' find gives npos, and the whole tag is the program's name.
    return tag.substr(0, tag.find('/'));
}

}  // namespace

const ModelProgram* csv_model_named(std::span<const ModelProgram> programs, std::string_view key) {
    for (const ModelProgram& program : programs)
        if (key == program.entry->key) return &program;
    return nullptr;
}

FileHeader csv_file_header(std::string_view bytes) {
    FileScan scan(bytes);
    FileHeader header;
    file_header_read(scan, header);
    return header;
}

const ModelProgram* csv_model_of_tag(std::span<const ModelProgram> programs, const char* tag) {
    for (const ModelProgram& program : programs)
        if (tag_program(tag) == tag_program(program.model->files.program_tag)) return &program;
    return nullptr;
}
