// The FT-747GX's operations: the shared application's driver interface in the radio's own slot
// codes, over the radio image (ft747_image.h). Results: RADIO_DONE or RADIO_FAILED.
#pragma once

#include <cstdint>

#include "modelkit/status_link_driver.h"

constexpr SlotCode FT747_SLOT_VFO_A = 0;
constexpr SlotCode FT747_SLOT_VFO_B = 1;
constexpr SlotCode FT747_SLOT_MEMORY_0 = 2;  // memory channel k is FT747_SLOT_MEMORY_0 + k
constexpr SlotCode FT747_SLOT_DISPLAY = 22;
constexpr SlotCode FT747_SLOT_VFO = 23;        // the VFO in use
constexpr SlotCode FT747_SLOT_MEM = 24;        // the current memory channel
constexpr SlotCode FT747_SLOT_OPERATING = 25;  // clarifier, else memory or VFO by the mode
constexpr SlotCode FT747_SLOT_CLARIFIER = 26;

class Ft747Driver final : public StatusLinkDriver {
public:
    Ft747Driver();

    void link_init() override;

    // The image only, never the radio.
    FreqText freq_text(SlotCode slot) override;
    int mode(SlotCode slot) override;
    char channel_char() override;
    SlotCode vfo_or_mem() override;
    SlotCode current_memory() override;
    int current_vfo() override;
    bool split_on() override;
    bool clarifier_on() override;
    int coverage() override;  // always Gen; the program does not set it

    int select(SlotCode slot) override;
    int select_memory(SlotCode slot) override;
    int set_freq_text(const char* text) override;
    int set_freq_mode(const char* text, int mode) override;
    int step_tune(int down, const char* step_text) override;
    int set_split(int op) override;
    int set_clarifier(int op) override;

    // The current channel written with this frequency and mode.
    int store_memory(const uint8_t* bcd4, int mode);
    int set_mode_current(int mode);
    int memory_up();
    int memory_down();
    // A status showing the clarifier off: the base saved when it went on no longer holds.
    void clarifier_base_forget();

private:
    bool in_vfo_mode();

    uint8_t saved_clarifier_base[4] = {};  // the VFO's frequency when the clarifier went on
    bool clarifier_base_saved = false;  // false: the clarifier was found on, not switched on here
};

Ft747Driver& ft747_driver();
