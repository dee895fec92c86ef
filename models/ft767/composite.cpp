// FT-767GX operations made of several commands: changes of a memory channel through the VFO,
// whole rows with their tones, step-tune and the probe of the band modules.
#include <cstring>

#include "cat/bcd_add.h"
#include "cat/cat_engine.h"
#include "modelkit/freq_wrap.h"
#include "models/ft767/ft767_commands.h"
#include "models/ft767/ft767_image.h"
#include "panel/convert.h"

namespace {

// In MEM mode a change lands in the channel between two brackets, and the VFO keeps what it
// had. The steps' results are not used.
template <typename Change>
int memory_change(Ft767Driver& radio, Change change) {
    radio.select(FT767_SLOT_VFO);
    ft767_function(FT767_FN_BRACKET);
    change();
    ft767_function(FT767_FN_BRACKET);
    radio.select(FT767_SLOT_MEM);
    return RADIO_DONE;
}

// The digits of a text, its dots left out, padded with '0' to 8; a leading blank or 'C' (which
// sets c_flag) skipped.
void digits_of(const char* text, char (&digits)[9], bool* c_flag) {
    if (*text == ' ') ++text;
    if (c_flag) {
        *c_flag = *text == 'C';
        if (*c_flag) ++text;
    }
    int n = 0;
    for (; *text && n < 8; ++text)
        if (*text != '.') digits[n++] = *text;
    for (; n < 8; ++n) digits[n] = '0';
    digits[8] = '\0';
}

void digits_to_bcd(const char* digits, uint8_t* bcd4) {
    for (int i = 0; i < 4; ++i)
        bcd4[i] = static_cast<uint8_t>((digits[2 * i] - '0') << 4 | ((digits[2 * i + 1] - '0') & 0x0F));
}

constexpr const char* PROBE_FREQS[] = {"052.000.00", "145.000.00", "435.000.00"};
constexpr const char* PROBE_70CM_HIGH = "445.000.00";

// The radio tuned VFO-A where it was asked to.
bool probe(Ft767Driver& radio, const char* freq) {
    radio.set_freq_text(freq);
    return std::strcmp(radio.freq_text(FT767_SLOT_VFO_A).text, freq) == 0;
}

}  // namespace

int Ft767Driver::set_freq_text(const char* text) {
    uint8_t freq[4];
    if (!text || !freq_text_to_bcd(text, freq)) return RADIO_FAILED;
    if (in_vfo_mode()) return ft767_set_freq_bcd(freq);
    return memory_change(*this, [&] { ft767_set_freq_bcd(freq); });
}

int Ft767Driver::set_freq_mode(const char* text, int mode) {
    if (set_freq_text(text) == RADIO_FAILED) return RADIO_FAILED;
    return ft767_set_mode(mode);
}

// All eight digits of the text, unchecked; the tone as its table entry gives it.
int Ft767Driver::set_freq_mode_tone(const char* text, int mode, int tone) {
    char digits[9];
    uint8_t freq[4];
    digits_of(text, digits, nullptr);
    digits_to_bcd(digits, freq);
    char tone_digits[9] = "00000000";
    bool c_flag = false;
    if (tone >= 0 && tone < FT767_TONE_COUNT) digits_of(FT767_TONES[tone].name, tone_digits, &c_flag);
    auto set_all = [&] {
        ft767_set_freq_bcd(freq);
        ft767_set_mode(mode);
        ft767_set_tone(tone_digits, c_flag);
    };
    if (in_vfo_mode()) {
        set_all();
        return RADIO_DONE;
    }
    return memory_change(*this, set_all);
}

int Ft767Driver::step_tune(int down, const char* step_text) {
    if (!in_vfo_mode()) {
        SlotCode slot = current_memory() + (down ? -1 : 1);
        if (slot >= FT767_SLOT_MEMORY_0 + FT767_MEMORY_CHANNELS) slot = FT767_SLOT_MEMORY_0;
        if (slot < FT767_SLOT_MEMORY_0) slot = FT767_SLOT_MEMORY_0 + FT767_MEMORY_CHANNELS - 1;
        return select_memory(slot);
    }
    uint8_t step[4], freq[4];
    if (!step_text || !freq_text_to_bcd(step_text, step)) return RADIO_FAILED;
    std::memcpy(freq, ft767_image.bytes + ft767_image_freq_offset(current_vfo()), 4);
    if (down)
        bcd_subtract(freq, step, 4);
    else
        bcd_add(freq, step, 4);
    return ft767_set_freq_bcd(freq);
}

// VFO-A is tuned to a frequency of each band module; the radio takes only those it has.
void Ft767Driver::probe_modules() {
    const FreqText saved_freq = freq_text(FT767_SLOT_VFO_A);
    const int split = split_on() ? 1 : 0, clarifier = clarifier_on() ? 1 : 0;
    const SlotCode mode = vfo_or_mem();
    select(FT767_SLOT_VFO_A);
    ft767_function(FT767_FN_PROBE);
    int modules = 0;
    for (const char* freq : PROBE_FREQS) {
        const bool found =
            probe(*this, freq) || (freq == PROBE_FREQS[2] && probe(*this, PROBE_70CM_HIGH));
        modules = modules << 1 | (found ? 1 : 0);
    }
    ft767_installed_modules = modules;
    set_freq_text(saved_freq.text);
    set_clarifier(clarifier);
    set_split(split);
    select(mode);
}

// The CAT on, the band modules found, the CAT off again: it is on only around work. The
// switch-on opens the port itself, so a port the start could not open is reported here.
int Ft767Driver::start() {
    cat_link_active = 1;
    if (cat_switch(1) == RADIO_FAILED) return RADIO_FAILED;
    probe_modules();
    cat_switch(0);
    return RADIO_DONE;
}
