/*
 * Fits the FT-767GX's free functions to the driver interface of the shared application. Most
 * overrides forward to one function and turn its 0 or -1 into RADIO_DONE or RADIO_FAILED, while
 * the accessors pass values through as they are. The object adds no data members of its own: the
 * radio's state stays behind those functions. Callers reach the one instance through
 * ft767_driver(), and link_init() has to run before any command.
 */
#include "models/ft767/ft767_driver.h"

#include "cat/cat_engine.h"
#include "models/ft767/ft767_commands.h"
#include "models/ft767/ft767_operations.h"

namespace {

// Has static storage, so the pointer that hook_after_write_block() hands out stays valid after the
// call.
constexpr uint8_t CAT_OFF_BLOCK[CAT_BLOCK_SIZE] = {FT767_OP_CAT, 1, 0, 0, 0};

// Only -1 counts as a failure; any other value becomes RADIO_DONE.
int driver_result(int result) {
    return result == -1 ? RADIO_FAILED : RADIO_DONE;
}

class Ft767Driver final : public RadioDriver {
public:
    Ft767Driver()
        : RadioDriver({FT767_SLOT_MEMORY_0, FT767_SLOT_MEM, FT767_SLOT_VFO, FT767_SLOT_DISPLAY}) {}

    void link_init() override { ft767_driver_init(); }
    // The CAT on, the band modules found, the CAT off again: it is on only around work. The
    // switch-on opens the port itself, so a port the start could not open is reported here.
    int start() override {
        cat_link_active = 1;
        if (ft767_cat_switch(1) == -1) return RADIO_FAILED;
        // The probe sends commands, so it stands between the two switches. The result of the
        // switch-off is dropped: start() reports done even if that fails.
        ft767_probe_modules();
        ft767_cat_switch(0);
        return RADIO_DONE;
    }
    int cat_switch(int op) override { return driver_result(ft767_cat_switch(op)); }
    bool cat_on() override { return ft767_cat_on() == 1; }
    int read_status() override { return driver_result(ft767_read_status()); }
    void hook_before_write() override { ft767_hook_before_write(); }
    void hook_after_write() override { ft767_hook_after_write(); }
    const uint8_t* hook_after_write_block() override { return CAT_OFF_BLOCK; }

    FreqText freq_text(SlotCode slot) override {
        // Zeroed first because the result of the call is not used: if nothing is written, the
        // caller gets an empty text.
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

    int select(SlotCode slot) override { return driver_result(ft767_select(slot)); }
    int select_memory(SlotCode slot) override { return driver_result(ft767_select_memory(slot)); }
    int set_freq_text(const char* text) override {
        return driver_result(ft767_set_freq_text(text));
    }
    // The module bits combine: 5 means the 6 m and the 70 cm module.
    unsigned fitted_modules() override { return static_cast<unsigned>(ft767_installed_modules); }
    int set_freq_mode(const char* text, int mode) override {
        // A failed frequency ends the call before the mode is sent, so the mode is not changed on
        // the old frequency.
        if (ft767_set_freq_text(text) == -1) return RADIO_FAILED;
        return driver_result(ft767_set_mode(mode));
    }
    int set_freq_mode_tone(const char* text, int mode, int tone) override {
        return driver_result(ft767_set_freq_mode_tone(text, mode, tone));
    }
    int step_tune(int down, const char* step_text) override {
        return driver_result(ft767_step_tune(down, step_text));
    }
};

}  // namespace

RadioDriver& ft767_driver() {
    static Ft767Driver driver;
    return driver;
}
