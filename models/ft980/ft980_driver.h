// The FT-980's operations: the shared application's driver interface in the radio's own slot
// codes, over the radio image (ft980_image.h), which only the radio's answers write. Results:
// RADIO_DONE, or RADIO_FAILED for what the radio rejects (or, during start-up only, a link
// failure).
#pragma once

#include <cstdint>

#include "cat/radio_driver.h"

extern const SlotCode SLOT_GEN_VFO;
extern const SlotCode SLOT_HAM_VFO;
extern const SlotCode SLOT_CLARIFIER;
extern const SlotCode SLOT_MEMORY_0;  // memory channel k is SLOT_MEMORY_0 + k
extern const SlotCode SLOT_MEM;
extern const SlotCode SLOT_VFO;
extern const SlotCode SLOT_SPLIT_RXV;
extern const SlotCode SLOT_SPLIT_RXM;
extern const SlotCode SLOT_DISPLAY;

class Ft980Driver final : public RadioDriver {
public:
    Ft980Driver();

    void link_init() override;
    int cat_switch(int op) override;
    bool cat_on() override;
    int read_status() override;

    // The image only, never the radio.
    FreqText freq_text(SlotCode slot) override;
    int mode(SlotCode slot) override;
    char channel_char() override;
    SlotCode vfo_or_mem() override;
    SlotCode current_memory() override;
    int current_vfo() override;  // the band VFO in use: 0 GEN, 1 HAM, -1 neither
    bool split_on() override;
    bool clarifier_on() override;
    // SLOT_VFO, SLOT_MEM, SLOT_SPLIT_RXM or SLOT_SPLIT_RXV; a code the radio has no mode of as is.
    SlotCode split_mode();
    bool clarifier_active();  // the clarifier or its memory frequency in use
    bool mem_tune();
    int fsk_shift();  // the shift index, or -1

    int select(SlotCode slot) override;
    int select_memory(SlotCode slot) override;
    int set_freq_text(const char* text) override;
    int set_freq_mode(const char* text, int mode) override;
    int step_tune(int down, const char* step_text) override;
    int set_clarifier(int op) override;
    int set_fsk_shift(int index);
    // The frequency and mode into the current memory channel, through the VFO of its band.
    int store_memory(const uint8_t* bcd4, int mode);
    int set_mode_current(int mode);

private:
    bool in_vfo_mode();
    bool freq_settable();  // the frequency on display takes a frequency command
};

Ft980Driver& ft980_driver();
