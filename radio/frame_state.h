// The PC-side radio values shown and edited in the radio frames, read by the push operations.
#pragma once

#include <cstdint>

#include "cat/radio_driver.h"

// Room for what the models use (each model's layout says how much of it is used).
constexpr int COMMENT_CAPACITY = 60;       // the longest comment, without its terminator
constexpr int MEMORY_TABLE_CAPACITY = 10;  // the most memory channels a model shows

// One frequency row: status frame rows, memory table entries and extended memories alike.
struct ExMemEntry {
    char freq[FREQ_TEXT_SIZE];
    int mode;  // the model's mode index; an int, as the mode choices select through int*
    int tone;  // the model's tone index, where its records carry a tone
    char comment[COMMENT_CAPACITY + 1];
};

struct StatusFrameState {
    ExMemEntry band_rows[2];  // the two band VFO rows
    ExMemEntry memory_row;    // the current memory channel
    int clarifier_state;      // 0 off, 1 on
    char clarifier_freq[FREQ_TEXT_SIZE];
    int split_index;     // 0 off, then the model's split modes
    char tx_offset[FREQ_TEXT_SIZE + 1];  // a sign and a frequency text
    int band_indicator;  // bit 0: band VFO row; 2 added while the radio works from memory
    char tune_step[FREQ_TEXT_SIZE];
    char memory_digit[2];
    int memory_index;
    int coverage_index;  // 0 Ham, 1 Gen
    int step_target;  // 0 VFO, 1 MEM
    char rx_freq[FREQ_TEXT_SIZE];
    int rx_mode;
    char tx_freq[FREQ_TEXT_SIZE];
    int tx_mode;
};

extern StatusFrameState status_frame_state;

// Open while the operator edits the status or memory frame: a load from the radio would
// overwrite edits not yet sent, so nothing else loads the frames meanwhile.
extern int frames_editing;
class FramesEditing {
public:
    FramesEditing() { ++frames_editing; }
    ~FramesEditing() { --frames_editing; }
    FramesEditing(const FramesEditing&) = delete;
    FramesEditing& operator=(const FramesEditing&) = delete;
};
extern ExMemEntry memory_table[MEMORY_TABLE_CAPACITY];
