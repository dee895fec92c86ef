// The FT-757GX's operations: the shared application's driver interface in the radio's own slot
// codes, over the driver's record of the radio (ft757_record.h). Results: RADIO_DONE or
// RADIO_FAILED.
#pragma once

#include "cat/radio_driver.h"

constexpr SlotCode FT757_SLOT_VFO_A = 0;
constexpr SlotCode FT757_SLOT_VFO_B = 1;
constexpr SlotCode FT757_SLOT_CLARIFIER = 2;  // nothing sends it: it keeps its guess
constexpr SlotCode FT757_SLOT_MEMORY_1 = 3;   // memory channel n is FT757_SLOT_MEMORY_1 + n - 1
constexpr SlotCode FT757_SLOT_VFO = 11;
constexpr SlotCode FT757_SLOT_MEM = 12;
constexpr SlotCode FT757_SLOT_OPERATING = 13;

class Ft757Driver final : public RadioDriver {
public:
    Ft757Driver();

    void link_init() override;
    int start() override;
    int cat_switch(int op) override;  // the series flag only
    void hook_before_write() override;
    void hook_after_write() override;
    void forget_frequencies() override;

    // The record only.
    FreqText freq_text(SlotCode slot) override;
    int mode(SlotCode) override { return 0; }  // the radio has no modes
    char channel_char() override;
    SlotCode vfo_or_mem() override;
    SlotCode current_memory() override;
    int current_vfo() override;
    bool split_on() override;
    bool clarifier_on() override;
    int coverage() override;

    int select(SlotCode slot) override;  // always done
    int select_memory(SlotCode slot) override;
    int set_freq_text(const char* text) override;
    // The radio has no modes to set.
    int set_freq_mode(const char* text, int) override { return set_freq_text(text); }
    int step_tune(int down, const char* step_text) override;
    int set_split(int op) override;
    int set_clarifier(int op) override;
    bool coverage_settable() override { return true; }
    int set_coverage(int value) override;  // the record only; nothing is sent

    int memory_up();
    int memory_down();
};

Ft757Driver& ft757_driver();
