/*
 * Writes and reads the header with the same format string, which must stay equal in both
 * functions.
 */
#include "memories/snapshot_header.h"

#include <cstring>

#include "memories/model_files.h"

void file_header_write(std::string& file, const char* kind) {
    file_print(file, "%8s %15s\r\n\x1a", kind, file_model().program_tag);
}

void file_header_read(FileScan& file, FileHeader& header) {
    file.scan("%8s %15s\r\n\x1a", {scan_word(header.kind), scan_word(header.tag)});
}

// Program tag "V2" accepts "V1" and "V2" but refuses "V3".
bool header_tag_not_newer(const char* word, const char* kind, const char* tag) {
    return std::strcmp(kind, word) == 0 && std::strcmp(file_model().program_tag, tag) >= 0;
}
