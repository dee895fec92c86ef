#include "models/ft767/ft767_driver.h"

#include "cat/cat_engine.h"
#include "models/ft767/ft767_operations.h"

namespace {

int driver_result(int result) {
    return result == -1 ? RADIO_FAILED : RADIO_DONE;
}

class Ft767Driver final : public RadioDriver {
public:
    Ft767Driver()
        : RadioDriver({FT767_SLOT_MEMORY_0, FT767_SLOT_MEM, FT767_SLOT_VFO, FT767_SLOT_DISPLAY,
                       FT767_SLOT_CLARIFIER}) {}

    void link_init() override { ft767_driver_init(); }
    // The CAT on, the band modules found, the CAT off again: it is on only around work. The
    // switch-on opens the port itself, so a port the start could not open is reported here.
    int start() override {
        cat_link_active = 1;
        if (ft767_cat_switch(1) == -1) return RADIO_FAILED;
        ft767_probe_modules();
        ft767_cat_switch(0);
        return RADIO_DONE;
    }
    int cat_switch(int op) override { return driver_result(ft767_cat_switch(op)); }
    bool cat_on() override { return ft767_cat_on() == 1; }
    int read_status() override { return driver_result(ft767_read_status()); }
    void hook_before_write() override { ft767_hook_before_write(); }
    void hook_after_write() override { ft767_hook_after_write(); }

    FreqText freq_text(SlotCode slot) override {
        FreqText freq{};
        ft767_get_freq_text(freq.text, slot);
        return freq;
    }
    int mode(SlotCode slot) override { return ft767_get_mode(slot); }
    int tone(SlotCode slot) override { return ft767_get_tone(slot); }
    char channel_char() override {
        return static_cast<char>('0' + ft767_current_memory() - FT767_SLOT_MEMORY_0);
    }
    SlotCode vfo_or_mem() override { return ft767_vfo_or_mem(); }
    SlotCode current_memory() override { return ft767_current_memory(); }
    int current_vfo() override { return ft767_current_vfo(); }
    bool split_on() override { return ft767_split_on() == 1; }
    bool clarifier_on() override { return ft767_clarifier_on() == 1; }
    int coverage() override { return ft767_gen_coverage(); }

    int select(SlotCode slot) override { return driver_result(ft767_select(slot)); }
    int select_memory(SlotCode slot) override { return driver_result(ft767_select_memory(slot)); }
    int set_freq_text(const char* text) override {
        return driver_result(ft767_set_freq_text(text));
    }
    bool freq_tunable(const char* text) override { return ft767_freq_tunable(text); }
    int set_freq_mode(const char* text, int mode) override {
        if (ft767_set_freq_text(text) == -1) return RADIO_FAILED;
        return driver_result(ft767_set_mode(mode));
    }
    int set_freq_mode_tone(const char* text, int mode, int tone) override {
        return driver_result(ft767_set_freq_mode_tone(text, mode, tone));
    }
    int step_tune(int down, const char* step_text) override {
        return driver_result(ft767_step_tune(down, step_text));
    }
    int set_split(int op) override { return driver_result(ft767_set_split(op)); }
    int set_clarifier(int op) override { return driver_result(ft767_set_clarifier(op)); }
    bool coverage_settable() override { return true; }
    bool coverage_in_series() override { return true; }
    int set_coverage(int gen) override { return driver_result(ft767_set_coverage(gen)); }
};

}  // namespace

RadioDriver& ft767_driver() {
    static Ft767Driver driver;
    return driver;
}
