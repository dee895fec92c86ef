#include "memories/snapshot_header.h"

#include "radio/model.h"

void file_header_write(std::string& file, const char* kind) {
    file_print(file, "%8s %15s\r\n\x1a", kind, model_texts.program_tag);
}

void file_header_read(FileScan& file, FileHeader& header) {
    file.scan("%8s %15s\r\n\x1a", {scan_word(header.kind), scan_word(header.tag)});
}
