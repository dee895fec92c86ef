// The PC-side values of the radio frames that the push operations compare with the image.
// They belong to the radio control screens, which define them; declared here for the driver.
#pragma once

#include <cstdint>

constexpr int MEMORY_TABLE_SIZE = 10;

struct ExMemEntry {
    char freq[11];  // FreqText MM.KKK.HH, terminated
    uint16_t mode;  // index into MODE_NAMES
    char comment[56];
};

struct StatusFrameState {
    ExMemEntry band_rows[2];  // general coverage, ham band
    ExMemEntry memory_row;
    int clarifier_state;  // 0 off, 1 on
    char clarifier_freq[10];
    int split_index;  // 0 off, 1 RXM, 2 RXV
    int split_slot;
    char tx_offset[11];
    int band_indicator;  // bit 0: ham band VFO; 2 added in MEM mode
    char tune_step[10];
    char memory_digit[2];
    int memory_index;
    int fsk_shift_index;
    int step_target;
    char rx_freq[10];
    int rx_mode;
    char tx_freq[10];
    int tx_mode;
};

extern StatusFrameState status_frame_state;
extern ExMemEntry memory_table[MEMORY_TABLE_SIZE];

void refresh_from_image();
void redraw_frames();
