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

bool in_vfo_mode() {
    return ft757ii_vfo_or_mem() == FT757II_SLOT_VFO;
}

// One command on the current memory channel through the VFO; the result of the last step.
template <typename Command>
int through_vfo(Command command) {
    ft757ii_select(FT757II_SLOT_VFO);
    ft757ii_swap_vfo_memory();
    command();
    ft757ii_swap_vfo_memory();
    return ft757ii_select(FT757II_SLOT_MEM);
}

// The channel after a step up or down, 9 and 0 next to each other.
void channel_step(int by) {
    uint8_t& channel = ft757ii_image.bytes[FT757II_IMAGE_MEMORY_CHANNEL];
    channel = static_cast<uint8_t>((channel + FT757II_MEMORY_CHANNELS + by) % FT757II_MEMORY_CHANNELS);
}

}  // namespace

int ft757ii_set_freq_text(const char* text) {
    uint8_t freq[4];
    if (!text || !freq_text_to_bcd(text, freq) || !freq_in_span(freq, FT757II_HF[0])) return -1;
    const int done = in_vfo_mode() ? ft757ii_set_freq_bcd(freq)
                                   : through_vfo([&] { return ft757ii_set_freq_bcd(freq); });
    if (done == -1) return -1;
    ft757ii_image_put_freq(freq, FT757II_SLOT_OPERATING);
    return 0;
}

int ft757ii_set_mode_current(int mode) {
    if (mode < 0 || mode >= FT757II_MODE_COUNT) return -1;
    const auto code = static_cast<uint8_t>(mode);
    auto set_mode = [code] { return cat_command(FT757II_OP_SET_MODE, code); };
    if (in_vfo_mode()) {
        if (set_mode() == -1) return -1;
    } else {
        through_vfo(set_mode);
    }
    const int record = ft757ii_image_record_offset(FT757II_SLOT_OPERATING);
    if (record >= 0) ft757ii_image.bytes[record + FT757II_RECORD_MODE] = code;
    return 0;
}

int ft757ii_set_freq_mode(const char* text, int mode) {
    if (ft757ii_set_freq_text(text) == -1) return -1;
    return ft757ii_set_mode_current(mode);
}

int ft757ii_memory_up() {
    if (cat_command(FT757II_OP_MEMORY_UP, 0) == -1) return -1;
    channel_step(1);
    return 0;
}

int ft757ii_memory_down() {
    if (cat_command(FT757II_OP_MEMORY_DOWN, 0) == -1) return -1;
    channel_step(-1);
    return 0;
}

int ft757ii_step_tune(int down, const char* steptext) {
    if (!in_vfo_mode()) return down ? ft757ii_memory_down() : ft757ii_memory_up();
    uint8_t step[4], freq[4];
    if (!steptext || !freq_text_to_bcd(steptext, step)) return -1;
    ft757ii_copy_freq(FT757II_SLOT_VFO, freq);
    if (freq_step_wrapped(freq, step, down, FT757II_HF[0]) == -1) return -1;
    const int done = ft757ii_set_freq_bcd(freq);
    if (done == 0) ft757ii_image_put_freq(freq, FT757II_SLOT_VFO);
    return done;
}
