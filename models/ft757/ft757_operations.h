// The FT-757GX's record of the radio and its operations, in the radio's own terms. The radio
// answers nothing: the record changes as commands go out. Until a frequency has gone out, its
// entry holds the frames' value as the record's guess. The shared application reaches it through
// the driver (ft757_driver.h).
#pragma once

#include <cstdint>

#include "cat/radio_driver.h"

constexpr SlotCode FT757_SLOT_VFO_A = 0;
constexpr SlotCode FT757_SLOT_VFO_B = 1;
constexpr SlotCode FT757_SLOT_CLARIFIER = 2;  // nothing sends it: it keeps its guess
constexpr SlotCode FT757_SLOT_MEMORY_1 = 3;   // memory channel n is FT757_SLOT_MEMORY_1 + n - 1
constexpr SlotCode FT757_SLOT_VFO = 11;
constexpr SlotCode FT757_SLOT_MEM = 12;
constexpr SlotCode FT757_SLOT_OPERATING = 13;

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

// Installs the FT-757GX's link settings into the CAT engine; called once before any command.
void ft757_driver_init();

// Accessors: the record only.
int ft757_get_freq_text(char* out, SlotCode slot);
void ft757_copy_freq(SlotCode slot, uint8_t* out4);
// A frequency that went out to the slot's entry; -1 for a slot without an entry.
int ft757_put_freq(const uint8_t* bcd4, SlotCode slot);
// A frequency not sent yet: the entry's guess becomes the text, where it reads.
void ft757_guess_freq(const char* text, SlotCode slot);
bool ft757_freq_sent(SlotCode slot);
// Every entry counts as not sent; the values stay as the guesses.
void ft757_forget_freqs();
int ft757_get_mode(SlotCode slot);  // the radio has no modes: 0
int ft757_current_vfo();
SlotCode ft757_vfo_or_mem();
SlotCode ft757_current_memory();
int ft757_split_on();
int ft757_clarifier_on();
int ft757_coverage();

// Operations: 0 done, -1 failed, unless said otherwise.
int ft757_cat_switch(int op);  // the series flag only
int ft757_hook_before_write();
int ft757_hook_after_write();
int ft757_set_freq_bcd(const uint8_t* bcd4);
int ft757_select(SlotCode slot);  // always 0
int ft757_select_memory(SlotCode slot);
int ft757_set_split(int op);  // the split state
int ft757_set_clarifier(int op);
int ft757_set_coverage(int value);  // the record only; nothing is sent
int ft757_swap_vfo_memory();
int ft757_set_freq_text(const char* text);
int ft757_memory_up();
int ft757_memory_down();
int ft757_step_tune(int down, const char* steptext);
