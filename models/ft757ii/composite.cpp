// FT-757GX/II operations made of several commands. A memory channel is written through the VFO:
// the VFO and the channel are exchanged, the VFO set, and exchanged back. Those steps go on
// after one that failed.
#include <cstring>

#include "cat/cat_engine.h"
#include "modelkit/freq_wrap.h"
#include "models/ft757ii/ft757ii_caps.h"
#include "models/ft757ii/ft757ii_commands.h"
#include "models/ft757ii/ft757ii_image.h"
#include "panel/convert.h"

namespace {

// One command on the current memory channel through the VFO; the result of the last step.
template <typename Command>
int through_vfo(Ft757iiDriver& radio, Command command) {
    radio.select(FT757II_SLOT_VFO);
    ft757ii_swap_vfo_memory();
    command();
    ft757ii_swap_vfo_memory();
    return radio.select(FT757II_SLOT_MEM);
}

// The channel after a step up or down, 9 and 0 next to each other.
void channel_step(int by) {
    uint8_t& channel = ft757ii_image.bytes[FT757II_IMAGE_MEMORY_CHANNEL];
    channel =
        static_cast<uint8_t>((channel + FT757II_MEMORY_CHANNELS + by) % FT757II_MEMORY_CHANNELS);
}

}  // namespace

int Ft757iiDriver::set_freq_text(const char* text) {
    uint8_t freq[4];
    if (!text || !freq_text_to_bcd(text, freq) || !freq_in_span(freq, FT757II_HF[0])) return RADIO_FAILED;
    const int done = in_vfo_mode() ? ft757ii_set_freq_bcd(freq)
                                   : through_vfo(*this, [&] { return ft757ii_set_freq_bcd(freq); });
    if (done == -1) return RADIO_FAILED;
    ft757ii_image_put_freq(freq, FT757II_SLOT_OPERATING);
    return RADIO_DONE;
}

int Ft757iiDriver::set_mode_current(int mode) {
    if (mode < 0 || mode >= FT757II_MODE_COUNT) return RADIO_FAILED;
    const auto code = static_cast<uint8_t>(mode);
    auto set_mode = [code] { return cat_command(FT757II_OP_SET_MODE, code); };
    if (in_vfo_mode()) {
        if (set_mode() == -1) return RADIO_FAILED;
    } else {
        through_vfo(*this, set_mode);
    }
    const int record = ft757ii_image_record_offset(FT757II_SLOT_OPERATING);
    if (record >= 0) ft757ii_image.bytes[record + FT757II_RECORD_MODE] = code;
    return RADIO_DONE;
}

int Ft757iiDriver::set_freq_mode(const char* text, int mode) {
    if (set_freq_text(text) == RADIO_FAILED) return RADIO_FAILED;
    return set_mode_current(mode);
}

int Ft757iiDriver::memory_up() {
    if (cat_command(FT757II_OP_MEMORY_UP, 0) == -1) return RADIO_FAILED;
    channel_step(1);
    return RADIO_DONE;
}

int Ft757iiDriver::memory_down() {
    if (cat_command(FT757II_OP_MEMORY_DOWN, 0) == -1) return RADIO_FAILED;
    channel_step(-1);
    return RADIO_DONE;
}

int Ft757iiDriver::step_tune(int down, const char* step_text) {
    if (!in_vfo_mode()) return down ? memory_down() : memory_up();
    uint8_t step[4], freq[4];
    if (!step_text || !freq_text_to_bcd(step_text, step)) return RADIO_FAILED;
    ft757ii_copy_freq(FT757II_SLOT_VFO, freq);
    if (freq_step_wrapped(freq, step, down, FT757II_HF[0]) == -1) return RADIO_FAILED;
    if (ft757ii_set_freq_bcd(freq) == -1) return RADIO_FAILED;
    ft757ii_image_put_freq(freq, FT757II_SLOT_VFO);
    return RADIO_DONE;
}
