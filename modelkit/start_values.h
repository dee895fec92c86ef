// Start values several models share.
#pragma once

#include "radio/frame_state.h"

// A row of a frequency text, a mode index and a comment padded with blanks to length.
constexpr ExMemEntry row_of(const char* freq, int mode, const char* comment, int length) {
    ExMemEntry entry{};
    for (int i = 0; freq[i] && i < FREQ_TEXT_SIZE - 1; ++i) entry.freq[i] = freq[i];
    entry.mode = mode;
    int i = 0;
    for (; comment[i] && i < length; ++i) entry.comment[i] = comment[i];
    for (; i < length; ++i) entry.comment[i] = ' ';
    return entry;
}

// The status frame and the memory table of a MM.KKK.HH model with two VFO rows at the start:
// every row in one mode with a blank comment of the model's length; channel n holds 1n.000.00,
// the first of them numbered first_channel.
void mode_row_defaults_load(int mode, int first_channel = 0);

// The mode indexes these models start their rows in.
constexpr int MODE_ROW_START_MODE = 4;  // AMW, or AM where the model has one AM mode
constexpr int MODE_ROW_EMPTY_MODE = 0;  // LSB

// The Extended Memory entries of such a model at the start: entry 0 and entries 1 to 99.
extern const ExMemEntry MODE_ROW_EXMEM_GREETING;
extern const ExMemEntry MODE_ROW_EXMEM_EMPTY;
