// The FT-747GX SnapShot status block.
#include "modelkit/mode_rows.h"
#include "models/ft747/ft747_model.h"
#include "radio/frame_state.h"

void ft747_snapshot_status_write(std::string& file) {
    const StatusFrameState& s = status_frame_state;
    const int numbers[STATUS_NUMBERS] = {s.clarifier_state,        s.split_index, s.band_indicator,
                                         s.memory_digit[0] - '0', s.step_target, s.coverage_index};
    status_block_write(file, numbers);
}

// A value out of its range (or a word that is no frequency text) is not taken: the field
// keeps its value.
bool ft747_snapshot_status_read(FileScan& file) {
    StatusFrameState& s = status_frame_state;
    int channel = -1;
    const StatusNumber numbers[STATUS_NUMBERS] = {
        {&s.clarifier_state, 0, 1}, {&s.split_index, 0, 1},  {&s.band_indicator, 0, 3},
        {&channel, 0, 9},           {&s.step_target, 0, 1}, {&s.coverage_index, 0, 1}};
    if (!status_block_read(file, numbers)) return false;
    if (channel >= 0) s.memory_digit[0] = static_cast<char>('0' + channel);
    return true;
}
