#include "memories/snapshot_header.h"

#include "memories/model_files.h"

void file_header_write(std::string& file, const char* kind) {
    file_print(file, "%8s %15s\r\n\x1a", kind, file_model().program_tag);
}

void file_header_read(FileScan& file, FileHeader& header) {
    file.scan("%8s %15s\r\n\x1a", {scan_word(header.kind), scan_word(header.tag)});
}
