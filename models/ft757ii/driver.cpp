/*
 * Adapts the radio's free functions to the driver interface the shared application calls. Reads
 * pass through to the accessors, with small conversions to the interface's types. Operations go
 * out through the ft757ii_ functions, and their results are folded by one helper into RADIO_DONE
 * or RADIO_FAILED. The class holds no state of its own, and the rest of the program reaches its
 * single instance as a RadioDriver reference.
 */
#include "models/ft757ii/ft757ii_driver.h"

#include "modelkit/status_link_driver.h"
#include "models/ft757ii/ft757ii_image.h"
#include "models/ft757ii/ft757ii_operations.h"

namespace {

// The radio's own results (a switch's new state, a slot code) are done unless they failed.
int driver_result(int result) {
    // Only -1 is a failure. A split switched on returns 1 and one switched off returns 0, and both
    // become RADIO_DONE; the new state has to be read back through split_on().
    return result == -1 ? RADIO_FAILED : RADIO_DONE;
}

class Ft757iiDriver final : public StatusLinkDriver {
public:
    Ft757iiDriver()
        : StatusLinkDriver({FT757II_SLOT_MEMORY_0, FT757II_SLOT_MEM, FT757II_SLOT_VFO,
                            FT757II_SLOT_OPERATING, FT757II_SLOT_CLARIFIER}) {}

    void link_init() override { ft757ii_driver_init(); }

    FreqText freq_text(SlotCode slot) override {
        // Zeroed first because the accessor's result is ignored: whatever it leaves unwritten
        // stays zero.
        FreqText freq{};
        ft757ii_get_freq_text(freq.text, slot);
        return freq;
    }
    int mode(SlotCode slot) override { return ft757ii_get_mode(slot); }
    char channel_char() override {
        const int channel = ft757ii_current_memory() - FT757II_SLOT_MEMORY_0;
        // The last channel, slot 13, gives '9'; a channel number past that gives '?' instead of a
        // character beyond the digits.
        return channel < FT757II_MEMORY_CHANNELS ? static_cast<char>('0' + channel) : '?';
    }
    SlotCode vfo_or_mem() override { return ft757ii_vfo_or_mem(); }
    SlotCode current_memory() override { return ft757ii_current_memory(); }
    int current_vfo() override { return ft757ii_current_vfo(); }
    bool split_on() override { return ft757ii_split_on() == 1; }
    bool clarifier_on() override { return ft757ii_clarifier_on() == 1; }
    int coverage() override { return ft757ii_coverage(); }

    int select(SlotCode slot) override { return driver_result(ft757ii_select(slot)); }
    int select_memory(SlotCode slot) override {
        return driver_result(ft757ii_select_memory(slot));
    }
    int set_freq_text(const char* text) override {
        return driver_result(ft757ii_set_freq_text(text));
    }
    int set_freq_mode(const char* text, int mode) override {
        return driver_result(ft757ii_set_freq_mode(text, mode));
    }
    int step_tune(int down, const char* step_text) override {
        return driver_result(ft757ii_step_tune(down, step_text));
    }
    int set_split(int op) override { return driver_result(ft757ii_set_split(op)); }
    int set_clarifier(int op) override { return driver_result(ft757ii_set_clarifier(op)); }
    bool coverage_settable() override { return true; }
    int set_coverage(int value) override { return driver_result(ft757ii_set_coverage(value)); }
};

}  // namespace

// Returned as the base type, since the class is local to this file.
RadioDriver& ft757ii_driver() {
    static Ft757iiDriver driver;
    return driver;
}
