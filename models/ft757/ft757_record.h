// The FT-757GX driver's record of the radio. The radio answers nothing: the record changes as
// commands go out. Until a frequency has gone out, its entry holds the frames' value as the
// record's guess.
#pragma once

#include <cstdint>

#include "models/ft757/ft757_driver.h"

constexpr int FT757_MEMORY_CHANNELS = 8;
constexpr int FT757_FREQ_ENTRIES = 11;  // slot codes 0 to 10

struct Ft757Record {
    int split = 0, clarifier = 0;
    int coverage = 1;  // 0 Ham, 1 Gen
    int vfo = 0;       // 0 VFO-A, 1 VFO-B
    SlotCode mode = FT757_SLOT_VFO;
    SlotCode memory = FT757_SLOT_MEMORY_1;
    uint8_t freqs[FT757_FREQ_ENTRIES][4] = {};
    bool sent[FT757_FREQ_ENTRIES] = {};  // the entry's frequency went out; else it is a guess
};

extern Ft757Record ft757_record;
// 1 from the start of work on the radio to its end; it sends nothing.
extern int ft757_series_open;

// The record only.
void ft757_copy_freq(SlotCode slot, uint8_t* out4);
// A frequency that went out to the slot's entry; -1 for a slot without an entry.
int ft757_put_freq(const uint8_t* bcd4, SlotCode slot);
// A frequency not sent yet: the entry's guess becomes the text, where it reads.
void ft757_guess_freq(const char* text, SlotCode slot);
bool ft757_freq_sent(SlotCode slot);
