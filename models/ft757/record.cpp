// The FT-757GX's record: what the program has sent the radio, and for a frequency not sent yet
// the frames' value as its guess.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "models/ft757/ft757_operations.h"
#include "panel/convert.h"

Ft757Record ft757_record;
int ft757_series_open = 0;

namespace {

// The frequency table entry a slot stands for now, or -1.
int entry_of(SlotCode slot) {
    if (slot == FT757_SLOT_VFO) return ft757_record.vfo;
    if (slot == FT757_SLOT_MEM) return ft757_record.memory;
    if (slot == FT757_SLOT_OPERATING) return entry_of(ft757_record.mode);
    return slot >= 0 && slot < FT757_FREQ_ENTRIES ? slot : -1;
}

}  // namespace

void ft757_copy_freq(SlotCode slot, uint8_t* out4) {
    const int entry = entry_of(slot);
    if (entry < 0)
        std::memset(out4, 0, 4);
    else
        std::memcpy(out4, ft757_record.freqs[entry], 4);
}

int ft757_get_freq_text(char* out, SlotCode slot) {
    uint8_t bcd[4];
    ft757_copy_freq(slot, bcd);
    bcd_to_freq_text(bcd, out);
    return 0;
}

int ft757_put_freq(const uint8_t* bcd4, SlotCode slot) {
    const int entry = entry_of(slot);
    if (entry < 0) return -1;
    std::memmove(ft757_record.freqs[entry], bcd4, 4);
    ft757_record.sent[entry] = true;
    return 0;
}

void ft757_guess_freq(const char* text, SlotCode slot) {
    const int entry = entry_of(slot);
    uint8_t bcd[4];
    if (entry < 0 || ft757_record.sent[entry] || !text || !freq_text_to_bcd(text, bcd)) return;
    std::memcpy(ft757_record.freqs[entry], bcd, 4);
}

bool ft757_freq_sent(SlotCode slot) {
    const int entry = entry_of(slot);
    return entry >= 0 && ft757_record.sent[entry];
}

void ft757_forget_freqs() {
    std::fill(std::begin(ft757_record.sent), std::end(ft757_record.sent), false);
}

int ft757_get_mode(SlotCode) {
    return 0;
}

int ft757_current_vfo() {
    return ft757_record.vfo;
}

SlotCode ft757_vfo_or_mem() {
    return ft757_record.mode;
}

SlotCode ft757_current_memory() {
    return ft757_record.memory;
}

int ft757_split_on() {
    return ft757_record.split;
}

int ft757_clarifier_on() {
    return ft757_record.clarifier;
}

int ft757_coverage() {
    return ft757_record.coverage;
}
