/*
 * Fits the radio_* functions of the FT-980 to the shared driver interface. The overrides pass
 * their arguments on and hand back the result, so the class adds no state of its own; text is
 * filled into a local buffer and returned by value. Callers reach the single instance through
 * ft980_driver().
 */
#include "models/ft980/ft980_driver.h"
#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_operations.h"
#include "panel/convert.h"

namespace {

class Ft980Driver final : public RadioDriver {
public:
    // The base takes the slot codes by position and all have one type, so a swapped pair would
    // still compile.
    Ft980Driver() : RadioDriver({SLOT_MEMORY_0, SLOT_MEM, SLOT_VFO, SLOT_DISPLAY}) {}

    void link_init() override { radio_driver_init(); }
    int cat_switch(int op) override { return radio_cat_switch(op); }
    bool cat_on() override { return radio_cat_on() != 0; }
    int read_status() override { return radio_read_status(); }
    void hook_before_write() override { radio_hook_before_write(); }
    void hook_after_write() override { radio_hook_after_write(); }

    FreqText freq_text(SlotCode slot) override {
        // Zeroed first, so the text is terminated even if nothing is written to it.
        FreqText freq{};
        radio_get_freq_text(freq.text, slot);
        return freq;
    }
    int mode(SlotCode slot) override { return radio_get_mode(slot); }
    char channel_char() override {
        char text[2];
        radio_get_channel_text(text);
        return text[0];
    }
    SlotCode vfo_or_mem() override { return radio_vfo_or_mem(); }
    SlotCode current_memory() override { return radio_current_memory(); }

    int select(SlotCode slot) override { return radio_select(slot); }
    int select_memory(SlotCode slot) override { return radio_select_memory(slot); }
    int set_freq_text(const char* text) override { return radio_set_freq_text(text); }
    int set_freq_mode(const char* text, int mode) override {
        return radio_set_freq_mode(text, mode);
    }
    int step_tune(int down, const char* step_text) override {
        return radio_step_tune(down, step_text);
    }
};

}  // namespace

RadioDriver& ft980_driver() {
    static Ft980Driver driver;
    return driver;
}
