// The FT-980 SnapShot status block and header test.
#include <climits>
#include <cstring>

#include "memories/snapshot_header.h"
#include "models/ft980/ft980_model.h"

void snapshot_status_write(std::string& file) {
    const StatusFrameState& s = status_frame_state;
    const int numbers[STATUS_NUMBERS] = {s.clarifier_state, ft980_frame_state.split_slot,
                                         s.band_indicator,  s.memory_digit[0] - '0',
                                         s.step_target,     snapshot_reserved};
    status_block_write(file, numbers);
}

// A value out of its range (or a word that is no frequency text) is not taken: the field
// keeps its value.
bool snapshot_status_read(FileScan& file) {
    StatusFrameState& s = status_frame_state;
    int channel = -1;
    const StatusNumber numbers[STATUS_NUMBERS] = {
        {&s.clarifier_state, 0, 1}, {&ft980_frame_state.split_slot, INT_MIN, INT_MAX},
        {&s.band_indicator, 0, 3},  {&channel, 0, 9},
        {&s.step_target, 0, 1},     {&snapshot_reserved, INT_MIN, INT_MAX}};
    if (!status_block_read(file, numbers)) return false;
    if (channel >= 0) s.memory_digit[0] = static_cast<char>('0' + channel);
    return true;
}

// This build loads only its own SnapShots.
bool snapshot_header_accepted(const char* kind, const char* tag) {
    return std::strcmp(kind, SNAPSHOT_KIND) == 0 && std::strcmp(tag, file_model().program_tag) == 0;
}
