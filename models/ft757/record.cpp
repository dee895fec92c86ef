// The FT-757GX's record: what the program has sent the radio, and for a frequency not sent yet
// the frames' value as its guess; the driver's values read from it.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "models/ft757/ft757_record.h"
#include "panel/convert.h"

// The defaults match the state the start-up notice asks for: VFO-A, channel 1, split and clarifier
// off. Every frequency starts as zeros.
Ft757Record ft757_record;
int ft757_series_open = 0;

namespace {

// The frequency table entry a slot stands for now, or -1.
int entry_of(SlotCode slot) {
    if (slot == FT757_SLOT_VFO) return ft757_record.vfo;
    if (slot == FT757_SLOT_MEM) return ft757_record.memory;
    // Recurses once, since mode holds only the VFO or MEM code: with mode 12 and memory 5, slot 13
    // becomes 12 and then entry 5.
    if (slot == FT757_SLOT_OPERATING) return entry_of(ft757_record.mode);
    return slot >= 0 && slot < FT757_FREQ_ENTRIES ? slot : -1;
}

}  // namespace

Ft757Driver::Ft757Driver()
    : RadioDriver({FT757_SLOT_MEMORY_1, FT757_SLOT_MEM, FT757_SLOT_VFO, FT757_SLOT_OPERATING,
                   FT757_SLOT_CLARIFIER}) {}

Ft757Driver& ft757_driver() {
    static Ft757Driver driver;
    return driver;
}

void ft757_copy_freq(SlotCode slot, uint8_t* out4) {
    const int entry = entry_of(slot);
    // A slot without an entry yields four zero bytes, so the caller's buffer is always filled.
    if (entry < 0)
        std::memset(out4, 0, 4);
    else
        std::memcpy(out4, ft757_record.freqs[entry], 4);
}

FreqText Ft757Driver::freq_text(SlotCode slot) {
    uint8_t bcd[4];
    ft757_copy_freq(slot, bcd);
    FreqText freq{};
    bcd_to_freq_text(bcd, freq.text);
    return freq;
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

// Every entry counts as not sent; the values stay as the guesses.
void Ft757Driver::forget_frequencies() {
    std::fill(std::begin(ft757_record.sent), std::end(ft757_record.sent), false);
}

char Ft757Driver::channel_char() {
    return static_cast<char>('1' + ft757_record.memory - FT757_SLOT_MEMORY_1);
}

int Ft757Driver::current_vfo() {
    return ft757_record.vfo;
}

SlotCode Ft757Driver::vfo_or_mem() {
    return ft757_record.mode;
}

SlotCode Ft757Driver::current_memory() {
    return ft757_record.memory;
}

bool Ft757Driver::split_on() {
    return ft757_record.split != 0;
}

bool Ft757Driver::clarifier_on() {
    return ft757_record.clarifier != 0;
}

int Ft757Driver::coverage() {
    return ft757_record.coverage;
}
