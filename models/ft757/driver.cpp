/*
 * Adapts the ft757_ functions to the shared RadioDriver interface. Queries read the driver's
 * record of the radio, while operations pass their integer results through one conversion to
 * RADIO_DONE or RADIO_FAILED. The class holds no state of its own, so link_init must install the
 * link settings before an operation sends a command.
 */
#include "models/ft757/ft757_driver.h"

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "models/ft757/ft757_operations.h"

namespace {

// Only -1 means failure; other values count as done, so an operation that returns a state of 0 or
// 1 still succeeds.
int driver_result(int result) {
    return result == -1 ? RADIO_FAILED : RADIO_DONE;
}

// Start-up sends nothing: the user sets the radio to the record's start state. A port that
// cannot be used is the only link failure the program can know of, and is reported at once.
class Ft757Driver final : public RadioDriver {
public:
    // The slot codes go to the base by position, so their order matters.
    Ft757Driver()
        : RadioDriver(
              {FT757_SLOT_MEMORY_1, FT757_SLOT_MEM, FT757_SLOT_VFO, FT757_SLOT_OPERATING,
               FT757_SLOT_CLARIFIER}) {}

    void link_init() override { ft757_driver_init(); }
    int start() override {
        if (cat_link_active == 1) return RADIO_DONE;
        cat_report_failure();
        return RADIO_FAILED;
    }
    int cat_switch(int op) override { return driver_result(ft757_cat_switch(op)); }
    void hook_before_write() override { ft757_hook_before_write(); }
    void hook_after_write() override { ft757_hook_after_write(); }
    void forget_frequencies() override { ft757_forget_freqs(); }

    FreqText freq_text(SlotCode slot) override {
        // Zeroed first, so the text is empty if the call writes nothing.
        FreqText freq{};
        ft757_get_freq_text(freq.text, slot);
        return freq;
    }
    int mode(SlotCode slot) override { return ft757_get_mode(slot); }
    char channel_char() override {
        // Slot 3 gives '1' and slot 10 gives '8'; one character is enough for eight channels.
        return static_cast<char>('1' + ft757_current_memory() - FT757_SLOT_MEMORY_1);
    }
    SlotCode vfo_or_mem() override { return ft757_vfo_or_mem(); }
    SlotCode current_memory() override { return ft757_current_memory(); }
    int current_vfo() override { return ft757_current_vfo(); }
    // Comparing with 1 makes any other value read as off.
    bool split_on() override { return ft757_split_on() == 1; }
    bool clarifier_on() override { return ft757_clarifier_on() == 1; }
    int coverage() override { return ft757_coverage(); }

    int select(SlotCode slot) override { return driver_result(ft757_select(slot)); }
    int select_memory(SlotCode slot) override { return driver_result(ft757_select_memory(slot)); }
    int set_freq_text(const char* text) override {
        return driver_result(ft757_set_freq_text(text));
    }
    bool freq_tunable(const char* text) override { return ft757_freq_tunable(text); }
    // The radio has no modes to set.
    int set_freq_mode(const char* text, int) override {
        // The mode is dropped, so the result speaks for the frequency alone.
        return driver_result(ft757_set_freq_text(text));
    }
    int step_tune(int down, const char* step_text) override {
        return driver_result(ft757_step_tune(down, step_text));
    }
    int set_split(int op) override { return driver_result(ft757_set_split(op)); }
    int set_clarifier(int op) override { return driver_result(ft757_set_clarifier(op)); }
    bool coverage_settable() override { return true; }
    int set_coverage(int value) override { return driver_result(ft757_set_coverage(value)); }
};

}  // namespace

RadioDriver& ft757_driver() {
    // Built on the first call, so another file's static initialiser can safely bind this reference
    // whatever the initialisation order.
    static Ft757Driver driver;
    return driver;
}
