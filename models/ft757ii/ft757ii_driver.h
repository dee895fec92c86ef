// The FT-757GX/II's operations: the shared application's driver interface in the radio's own
// slot codes, over the radio image (ft757ii_image.h). Results: RADIO_DONE or RADIO_FAILED.
#pragma once

#include "modelkit/status_link_driver.h"

constexpr SlotCode FT757_SLOT_VFO_A = 0;  // the clarifier record while on and VFO-A is in use
constexpr SlotCode FT757_SLOT_VFO_B = 1;  // likewise for VFO-B
constexpr SlotCode FT757II_SLOT_CLARIFIER = 2;
constexpr SlotCode FT757II_SLOT_SPARE = 3;       // a record the radio sends that nothing uses
constexpr SlotCode FT757II_SLOT_MEMORY_0 = 4;    // memory channel k is FT757II_SLOT_MEMORY_0 + k
constexpr SlotCode FT757II_SLOT_VFO = 14;        // the VFO in use
constexpr SlotCode FT757II_SLOT_MEM = 15;        // the current memory channel
constexpr SlotCode FT757II_SLOT_OPERATING = 16;  // the VFO or the memory, by the mode

class Ft757iiDriver final : public StatusLinkDriver {
public:
    Ft757iiDriver();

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
    int coverage() override;

    int select(SlotCode slot) override;
    int select_memory(SlotCode slot) override;
    int set_freq_text(const char* text) override;
    int set_freq_mode(const char* text, int mode) override;
    int step_tune(int down, const char* step_text) override;
    int set_split(int op) override;
    int set_clarifier(int op) override;
    bool coverage_settable() override { return true; }
    int set_coverage(int value) override;

    int set_mode_current(int mode);
    int memory_up();
    int memory_down();

private:
    bool in_vfo_mode();
};

Ft757iiDriver& ft757ii_driver();
