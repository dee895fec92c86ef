// What the radio model gives the SnapShot and ExMem files: the form of a row, the SnapShot
// status block and the SnapShot header test. The model library defines these names.
#pragma once

#include <span>
#include <string>

#include "memories/snapshot_text.h"
#include "radio/frame_state.h"

// One frequency row, line end included, as SnapShot and ExMem files hold it.
void file_row_write(std::string& file, const ExMemEntry& entry);
// Reads one row into entry; true when every field of it was read.
bool file_row_read(FileScan& file, ExMemEntry& entry);
// True when a word read from a file is a frequency text in the build's layout; another word
// is not taken, so a field keeps its fixed length.
bool file_freq_word_ok(const char* word);

// The SnapShot's frequency rows in file order.
std::span<ExMemEntry* const> snapshot_rows();

// The status block that ends a SnapShot file, from status_frame_state and snapshot_reserved.
void snapshot_status_write(std::string& file);
// Reads the status block into status_frame_state and snapshot_reserved; as file_row_read.
bool snapshot_status_read(FileScan& file);

// True when a SnapShot header with this kind word and program tag may be loaded.
bool snapshot_header_accepted(const char* kind, const char* tag);

// A status value only the SnapShot files read and write; 0 at start.
extern int snapshot_reserved;
