#include "memories/snapshot_header.h"

#include <cerrno>

#include "radio/model.h"
#include "shell/error_box.h"

void file_header_write(std::string& file, const char* kind) {
    file_print(file, "%8s %15s\r\n\x1a", kind, model_texts.program_tag);
}

int file_header_read(FileScan& file, FileHeader& header) {
    return file.scan("%8s %15s\r\n\x1a", {scan_word(header.kind), scan_word(header.tag)});
}

bool file_load_reported(FileLoad result, const char* field) {
    if (result == FileLoad::LOADED) return true;
    errno = result == FileLoad::ENDED ? ENODATA : EBADMSG;
    error_box(ERROR_BOX_FILE, field);
    return false;
}
