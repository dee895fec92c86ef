// The FT-767GX's operations: the shared application's driver interface in the radio's own slot
// codes, over the radio image (ft767_image.h). Results: RADIO_DONE or RADIO_FAILED.
#pragma once

#include <iterator>

#include "cat/radio_driver.h"
#include "models/ft767/ft767_caps.h"

constexpr SlotCode FT767_SLOT_VFO_A = 0;
constexpr SlotCode FT767_SLOT_VFO_B = 1;
constexpr SlotCode FT767_SLOT_MEM = 2;  // the current memory channel
constexpr SlotCode FT767_SLOT_VFO = 3;  // the clarifier while on, else the VFO in use
constexpr SlotCode FT767_SLOT_CLARIFIER = 4;
constexpr SlotCode FT767_SLOT_DISPLAY = 5;   // the memory in MEM mode, else FT767_SLOT_VFO
constexpr SlotCode FT767_SLOT_MEMORY_0 = 7;  // memory channel k is FT767_SLOT_MEMORY_0 + k

constexpr int FT767_MEMORY_CHANNELS = 10;
constexpr int FT767_MODE_COUNT = 6;
constexpr int FT767_TONE_COUNT = static_cast<int>(std::size(FT767_TONES));

// Band modules as bits: 4 the 6 m module, 2 the 2 m module, 1 the 70 cm module.
extern int ft767_installed_modules;

// The radio's CAT is on only inside a command series, the coverage command's too.
class Ft767Driver final : public RadioDriver {
public:
    Ft767Driver();

    void link_init() override;
    int start() override;
    int cat_switch(int op) override;
    bool cat_on() override;
    int read_status() override;
    void hook_before_write() override;
    void hook_after_write() override;
    const uint8_t* hook_after_write_block() override;

    // The image only, never the radio.
    FreqText freq_text(SlotCode slot) override;
    int mode(SlotCode slot) override;
    int tone(SlotCode slot) override;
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
    unsigned fitted_modules() override { return static_cast<unsigned>(ft767_installed_modules); }
    int set_freq_mode(const char* text, int mode) override;
    int set_freq_mode_tone(const char* text, int mode, int tone) override;
    int step_tune(int down, const char* step_text) override;
    int set_split(int op) override;
    int set_clarifier(int op) override;
    bool coverage_settable() override { return true; }
    bool coverage_in_series() override { return true; }
    int set_coverage(int gen) override;

    // VFO-A tuned to a frequency of each band module: the modules the radio takes.
    void probe_modules();

private:
    bool in_vfo_mode();
};

Ft767Driver& ft767_driver();
