// What a radio model gives the SnapShot and ExMem files: its program tag, the form of a row, the
// SnapShot rows, status block and header test. Installed at start-up.
#pragma once

#include <span>
#include <string>

#include "memories/snapshot_text.h"
#include "radio/frame_state.h"

struct FileModel {
    const char* program_tag;  // written into and checked in file headers
    // One frequency row, line end included, as SnapShot and ExMem files hold it.
    void (*row_write)(std::string& file, const ExMemEntry& entry);
    // Reads one row into entry; true when every field of it was read.
    bool (*row_read)(FileScan& file, ExMemEntry& entry);
    // The SnapShot's frequency rows in file order.
    std::span<ExMemEntry* const> (*snapshot_rows)();
    // The status block that ends a SnapShot file, from status_frame_state and snapshot_reserved.
    void (*status_write)(std::string& file);
    // Reads the status block into status_frame_state and snapshot_reserved; as row_read.
    bool (*status_read)(FileScan& file);
    // True when a SnapShot header with this kind word and program tag may be loaded.
    bool (*snapshot_header_accepted)(const char* kind, const char* tag);
};

const FileModel& file_model();
void file_model_install(const FileModel& model);

// A status value only the SnapShot files read and write; 0 at start.
extern int snapshot_reserved;
