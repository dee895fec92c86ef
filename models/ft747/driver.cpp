/*
 * Adapts the FT-747GX's free functions to the driver interface that the shared application calls.
 * State queries and operations are passed on with the radio's own slot codes, and the class adds
 * no fields, so the state lives behind those functions. Operation results are folded into
 * RADIO_DONE or RADIO_FAILED on the way back. The link has to be initialised before the first
 * command, since that installs the protocol into the CAT engine.
 */
#include "models/ft747/ft747_driver.h"

#include "modelkit/status_link_driver.h"
#include "models/ft747/ft747_image.h"
#include "models/ft747/ft747_operations.h"

namespace {

// The radio's own results (a switch's new state, a slot code) are done unless they failed.
int driver_result(int result) {
    // Only -1 is a failure: a split state of 0 is done, and so is the 24 (FT747_SLOT_MEM) that the
    // clarifier gives outside VFO mode.
    return result == -1 ? RADIO_FAILED : RADIO_DONE;
}

class Ft747Driver final : public StatusLinkDriver {
public:
    Ft747Driver()
        : StatusLinkDriver(
              {FT747_SLOT_MEMORY_0, FT747_SLOT_MEM, FT747_SLOT_VFO, FT747_SLOT_OPERATING,
               FT747_SLOT_CLARIFIER}) {}

    void link_init() override { ft747_driver_init(); }

    FreqText freq_text(SlotCode slot) override {
        FreqText freq{};
        // The text was zeroed above, so it starts out empty.
        ft747_get_freq_text(freq.text, slot);
        return freq;
    }
    int mode(SlotCode slot) override { return ft747_get_mode(slot); }
    // Channels 10 to 19, which the memory table does not hold, show as "A" to "J".
    char channel_char() override {
        const int channel = ft747_current_memory() - FT747_SLOT_MEMORY_0;
        // Slot 15 is channel 13 and shows as "D"; channels 0 to 9 show as their digit.
        if (channel < 10) return static_cast<char>('0' + channel);
        return channel < FT747_MEMORY_CHANNELS ? static_cast<char>('A' + channel - 10) : '?';
    }
    SlotCode vfo_or_mem() override { return ft747_vfo_or_mem(); }
    SlotCode current_memory() override { return ft747_current_memory(); }
    int current_vfo() override { return ft747_current_vfo(); }
    // Only exactly 1 counts as on; any other result reads as off.
    bool split_on() override { return ft747_split_on() == 1; }
    bool clarifier_on() override { return ft747_clarifier_on() == 1; }
    int coverage() override { return ft747_coverage(); }

    int select(SlotCode slot) override { return driver_result(ft747_select(slot)); }
    int select_memory(SlotCode slot) override { return driver_result(ft747_select_memory(slot)); }
    int set_freq_text(const char* text) override {
        return driver_result(ft747_set_freq_text(text));
    }
    int set_freq_mode(const char* text, int mode) override {
        return driver_result(ft747_set_freq_mode(text, mode));
    }
    int step_tune(int down, const char* step_text) override {
        return driver_result(ft747_step_tune(down, step_text));
    }
    int set_split(int op) override { return driver_result(ft747_set_split(op)); }
    int set_clarifier(int op) override { return driver_result(ft747_set_clarifier(op)); }
};

}  // namespace

RadioDriver& ft747_driver() {
    // Built on the first call; the reference stays good until the program ends.
    static Ft747Driver driver;
    return driver;
}
