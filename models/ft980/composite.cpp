// FT-980 operations made of several commands: memory writes, frequency setting, step-tune.
#include <cstring>

#include "cat/bcd_add.h"
#include "cat/cat_engine.h"
#include "models/ft980/ft980_commands.h"
#include "models/ft980/ft980_image.h"
#include "panel/convert.h"

namespace {

// The VFO slot of a band VFO number (Ft980Driver::current_vfo), or -1.
SlotCode band_vfo(int band) {
    if (band == 0) return SLOT_GEN_VFO;
    if (band == 1) return SLOT_HAM_VFO;
    return -1;
}

}  // namespace

// The frequency is written through the VFO of its band, whose own frequency and mode are put
// back afterwards; the radio ends in MEM mode on the channel it was on.
int Ft980Driver::store_memory(const uint8_t* bcd4, int mode) {
    if (mode < 0 || mode >= MODE_COUNT) return RADIO_FAILED;
    uint8_t freq[4];
    std::memcpy(freq, bcd4, 4);

    if (select(SLOT_VFO) == RADIO_FAILED) return RADIO_FAILED;
    const int band = current_vfo();
    const int wanted = freq_in_ham_band(freq) ? 1 : 0;
    if (band != wanted && select(band_vfo(wanted)) == RADIO_FAILED) return RADIO_FAILED;

    uint8_t saved_freq[4];
    radio_copy_freq(SLOT_VFO, saved_freq);
    const int saved_mode = this->mode(SLOT_VFO);
    if (radio_set_freq_bcd(freq) == -1 || radio_set_mode(mode) == -1 ||
        cat_command(OPCODE_SELECT, SELECT_STORE_MEMORY) == -1 ||
        radio_set_freq_bcd(saved_freq) == -1 || radio_set_mode(saved_mode) == -1)
        return RADIO_FAILED;

    if (current_vfo() != band && select(band_vfo(band)) == RADIO_FAILED) return RADIO_FAILED;
    return select(SLOT_MEM);
}

bool Ft980Driver::freq_settable() {
    return in_vfo_mode() || mem_tune() || clarifier_active();
}

int Ft980Driver::set_freq_text(const char* text) {
    uint8_t freq[4];
    if (!text || !freq_text_to_bcd(text, freq) || !freq_in_radio_range(freq)) return RADIO_FAILED;
    if (freq_settable()) return radio_set_freq_bcd(freq);
    return store_memory(freq, mode(SLOT_MEM));
}

int Ft980Driver::set_mode_current(int mode) {
    if (in_vfo_mode()) return radio_set_mode(mode);
    uint8_t freq[4];
    radio_copy_freq(SLOT_DISPLAY, freq);
    return store_memory(freq, mode);
}

int Ft980Driver::set_freq_mode(const char* text, int mode) {
    if (set_freq_text(text) == RADIO_FAILED) return RADIO_FAILED;
    return set_mode_current(mode);
}

// Without a directly settable frequency a step moves to the next or previous memory channel,
// wrapping between 9 and 0.
int Ft980Driver::step_tune(int down, const char* step_text) {
    if (!freq_settable()) {
        int channel = current_memory() - SLOT_MEMORY_0 + (down ? -1 : 1);
        if (channel > 9) channel = 0;
        if (channel < 0) channel = 9;
        return select_memory(SLOT_MEMORY_0 + channel);
    }
    uint8_t step[4], freq[4];
    if (!step_text || !freq_text_to_bcd(step_text, step)) return RADIO_FAILED;
    radio_copy_freq(SLOT_DISPLAY, freq);
    const int overflow = down ? bcd_subtract(freq, step, 4) : bcd_add(freq, step, 4);
    if (overflow || !freq_in_radio_range(freq)) return RADIO_FAILED;
    return radio_set_freq_bcd(freq);
}
