// The file form several models share: a row is a MM.KKK.HH frequency text, the mode index and
// a 55-character comment in single quotes; a SnapShot holds the two VFO rows, the memory row and
// the memory table, then a status block of the tune step, the clarifier frequency and six
// numbers.
#pragma once

#include <span>
#include <string>

#include "memories/snapshot_text.h"
#include "radio/frame_state.h"

constexpr int MODE_ROW_FREQ_CHARS = 9;  // MM.KKK.HH
constexpr int MODE_ROW_COMMENT_LENGTH = 55;

bool mode_row_freq_ok(const char* word);
void mode_row_write(std::string& file, const ExMemEntry& entry);
// A frequency word that is not MM.KKK.HH or a mode outside the model's mode names is not taken:
// the field keeps its value.
bool mode_row_read(FileScan& file, ExMemEntry& entry);

// The two VFO rows, the memory row, then the model's memory table.
std::span<ExMemEntry* const> mode_row_snapshot_rows();

// A number of the status block; a value read outside low..high is not taken.
struct StatusNumber {
    int* value;
    int low, high;
};
constexpr int STATUS_NUMBERS = 6;

void status_block_write(std::string& file, std::span<const int, STATUS_NUMBERS> numbers);
// A frequency word that is not MM.KKK.HH is not taken either.
bool status_block_read(FileScan& file, std::span<const StatusNumber, STATUS_NUMBERS> numbers);
