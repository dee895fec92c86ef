// FT-747GX operations made of several commands: memory writes, frequency and mode setting,
// channel steps and step-tune.
#include <cstring>

#include "cat/cat_engine.h"
#include "modelkit/freq_wrap.h"
#include "models/ft747/ft747_caps.h"
#include "models/ft747/ft747_commands.h"
#include "models/ft747/ft747_image.h"
#include "panel/convert.h"

namespace {

constexpr int MEMORY_STEP_CHANNELS = 10;  // channel steps cover channels 0 to 9

}  // namespace

// The current channel is written through the VFO in use, whose frequency and mode are put back
// afterwards. Every step is sent whatever the one before it gave.
int Ft747Driver::store_memory(const uint8_t* bcd4, int mode) {
    uint8_t freq[4];
    // Copied before the first command, so a later change to the caller's buffer cannot reach the
    // memory write.
    std::memcpy(freq, bcd4, 4);
    select(FT747_SLOT_VFO);
    ft747_set_freq_bcd(freq);
    cat_command(FT747_OP_SET_MODE, static_cast<uint8_t>(mode));
    cat_command(FT747_OP_VFO_TO_MEMORY, ft747_image_byte(FT747_IMAGE_MEMORY_CHANNEL));
    uint8_t vfo_freq[4];
    // Putting the VFO back relies on the image still holding its own frequency and mode, so the
    // commands above must not record the channel's new values there.
    ft747_copy_freq(FT747_SLOT_VFO, vfo_freq);
    ft747_set_freq_bcd(vfo_freq);
    cat_command(FT747_OP_SET_MODE, ft747_image_byte(ft747_image_mode_offset(FT747_SLOT_VFO)));
    return select(FT747_SLOT_MEM);
}

int Ft747Driver::set_freq_text(const char* text) {
    uint8_t freq[4];
    // All checks come before any traffic: a null, unreadable or out-of-range text leaves the radio
    // and the image as they were.
    if (!text || !freq_text_to_bcd(text, freq) || !freq_in_span(freq, FT747_HF[0])) return RADIO_FAILED;
    // In memory mode the whole channel is rewritten, so its present mode goes along with the new
    // frequency.
    const int done =
        in_vfo_mode() ? ft747_set_freq_bcd(freq) : store_memory(freq, mode(FT747_SLOT_MEM));
    if (done == -1) return RADIO_FAILED;
    // The image changes only after the command is done. The display has its own copy of the
    // frequency, so both slots are set to keep them in step.
    ft747_image_put_freq(freq, FT747_SLOT_OPERATING);
    ft747_image_put_freq(freq, FT747_SLOT_DISPLAY);
    return RADIO_DONE;
}

int Ft747Driver::set_mode_current(int mode) {
    if (mode < 0 || mode >= FT747_MODE_COUNT) return RADIO_FAILED;
    int done;
    if (in_vfo_mode()) {
        done = cat_command(FT747_OP_SET_MODE, static_cast<uint8_t>(mode));
    } else {
        uint8_t freq[4];
        // The channel's present frequency goes back with the new mode, because store_memory writes
        // both.
        ft747_copy_freq(FT747_SLOT_MEM, freq);
        done = store_memory(freq, mode);
    }
    if (done == -1) return RADIO_FAILED;
    const int offset = ft747_image_mode_offset(FT747_SLOT_OPERATING);
    if (offset >= 0) ft747_image.bytes[offset] = static_cast<uint8_t>(mode);
    ft747_image.bytes[FT747_IMAGE_DISPLAY_MODE] = static_cast<uint8_t>(mode);
    return RADIO_DONE;
}

int Ft747Driver::set_freq_mode(const char* text, int mode) {
    // Frequency first: in memory mode set_mode_current takes the channel's frequency from the
    // image, which this call has just updated. If the mode then fails, the new frequency stays.
    if (set_freq_text(text) == RADIO_FAILED) return RADIO_FAILED;
    return set_mode_current(mode);
}

// Up from channel 9, or from any channel above it, comes channel 0.
int Ft747Driver::memory_up() {
    SlotCode next = current_memory() + 1;
    if (next >= FT747_SLOT_MEMORY_0 + MEMORY_STEP_CHANNELS) next = FT747_SLOT_MEMORY_0;
    select_memory(next);
    return RADIO_DONE;
}

int Ft747Driver::memory_down() {
    SlotCode next = current_memory() - 1;
    // Down from channel 0, slot 1 is below slot 2, so the step lands on slot 11, channel 9.
    // Channel 15 simply goes to 14.
    if (next < FT747_SLOT_MEMORY_0) next = FT747_SLOT_MEMORY_0 + MEMORY_STEP_CHANNELS - 1;
    select_memory(next);
    return RADIO_DONE;
}

int Ft747Driver::step_tune(int down, const char* step_text) {
    // In memory mode a step changes the channel and the step text is not looked at.
    if (!in_vfo_mode()) return down ? memory_down() : memory_up();
    uint8_t step[4], freq[4];
    if (!step_text || !freq_text_to_bcd(step_text, step)) return RADIO_FAILED;
    ft747_copy_freq(FT747_SLOT_OPERATING, freq);
    // Steps the local copy in place, so a failure here or in the command below leaves the image
    // untouched.
    if (freq_step_wrapped(freq, step, down, FT747_HF[0]) == -1) return RADIO_FAILED;
    if (ft747_set_freq_bcd(freq) == -1) return RADIO_FAILED;
    ft747_image_put_freq(freq, FT747_SLOT_OPERATING);
    ft747_image_put_freq(freq, FT747_SLOT_DISPLAY);
    return RADIO_DONE;
}
