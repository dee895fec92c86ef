// The first line that SnapShot and ExMem files share, and the report of a load that failed.
#pragma once

#include <string>

#include "memories/snapshot_text.h"

constexpr char SNAPSHOT_KIND[] = "SnapShot";
constexpr char EXMEM_KIND[] = "ExMems";

// The two words of a header as read: the kind word (up to 8 characters) and the program tag
// (up to 15).
struct FileHeader {
    char kind[9] = "";
    char tag[16] = "";
};

// The kind word right-aligned in 8 columns, a blank, the program's tag right-aligned in 15,
// CR LF and the end-of-file byte 0x1A.
void file_header_write(std::string& file, const char* kind);
// Reads the header line in the same format; the result is FileScan::scan's.
int file_header_read(FileScan& file, FileHeader& header);

enum class FileLoad { LOADED, ENDED, REFUSED };

// When the load did not succeed, shows the file error box with the name field's text and the
// reason: "No data available" for a file that ended early, "Bad message" for a header that was
// refused (the last system error would be stale there). True when loaded.
bool file_load_reported(FileLoad result, const char* field);
