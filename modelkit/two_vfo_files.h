// The SnapShot status block of a two-VFO radio: the tune step, the clarifier frequency, then
// the Clarifier and Split choices, the VFO selector, the channel number, the memory-mode flag
// and the coverage.
#pragma once

#include <string>

#include "memories/snapshot_text.h"

void two_vfo_status_write(std::string& file);
// A value out of its range (or a word that is no frequency text) is not taken: the field
// keeps its value.
bool two_vfo_status_read(FileScan& file);
