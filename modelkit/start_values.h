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

// The status frame and the ten-channel memory table of a MM.KKK.HH model with two VFO rows at
// the start: every row in one mode with a blank comment of the model's length.
void mode_row_defaults_load(int mode);
