/*
 * Maps the status frame to the six numbers of the status block and back, leaving the text form to
 * status_block_write and status_block_read. The numbers have no names in the file, so both
 * functions must list them in the same order.
 */
#include "modelkit/two_vfo_files.h"

#include "modelkit/mode_rows.h"
#include "radio/frame_state.h"
#include "radio/model.h"

void two_vfo_status_write(std::string& file) {
    const StatusFrameState& s = status_frame_state;
    const int numbers[STATUS_NUMBERS] = {s.clarifier_state,        s.split_index, s.band_indicator,
                                         s.memory_digit[0] - '0', s.step_target, s.coverage_index};
    status_block_write(file, numbers);
}

bool two_vfo_status_read(FileScan& file) {
    StatusFrameState& s = status_frame_state;
    const int first = frame_model().first_channel;
    const int last = first + frame_model().memory_count - 1;
    // -1 lies outside the allowed channels and stays when the number read is refused, so the digit
    // is then left alone.
    int channel = -1;
    const StatusNumber numbers[STATUS_NUMBERS] = {
        {&s.clarifier_state, 0, 1}, {&s.split_index, 0, 1},   {&s.band_indicator, 0, 3},
        {&channel, first, last},    {&s.step_target, 0, 1}, {&s.coverage_index, 0, 1}};
    if (!status_block_read(file, numbers)) return false;
    // One character holds the channel, so last must not exceed 9; first channel 0 with ten
    // channels just fits.
    if (channel >= 0) s.memory_digit[0] = static_cast<char>('0' + channel);
    return true;
}
