// The first line that SnapShot and ExMem files share.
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

// A kind of file: its header's kind word, the reason shown for a file with another one, and the
// test of a header's two words.
struct FileKind {
    const char* word;
    const char* other_kind;
    bool (*accepted)(const char* kind, const char* tag);
};

// The kind word right-aligned in 8 columns, a blank, the program's tag right-aligned in 15,
// CR LF and the end-of-file byte 0x1A.
void file_header_write(std::string& file, const char* kind);
// Reads the header line in the same format into header.
void file_header_read(FileScan& file, FileHeader& header);

// A header of the kind word whose tag is this program's own or sorts before it (byte-wise).
bool header_tag_not_newer(const char* word, const char* kind, const char* tag);
