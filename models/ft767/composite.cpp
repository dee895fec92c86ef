// FT-767GX operations made of several commands: changes of a memory channel through the VFO,
// whole rows with their tones, step-tune and the probe of the band modules.
#include <cstring>

#include "cat/bcd_add.h"
#include "modelkit/freq_wrap.h"
#include "models/ft767/ft767_commands.h"
#include "models/ft767/ft767_image.h"
#include "panel/convert.h"

namespace {

bool in_vfo_mode() {
    return ft767_vfo_or_mem() == FT767_SLOT_VFO;
}

// In MEM mode a change lands in the channel between two brackets, and the VFO keeps what it
// had. The steps' results are not used.
template <typename Change>
int memory_change(Change change) {
    ft767_select(FT767_SLOT_VFO);
    ft767_function(FT767_FN_BRACKET);
    change();
    ft767_function(FT767_FN_BRACKET);
    ft767_select(FT767_SLOT_MEM);
    return 0;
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
bool probe(const char* freq) {
    ft767_set_freq_text(freq);
    char text[FREQ_TEXT_SIZE];
    ft767_get_freq_text(text, FT767_SLOT_VFO_A);
    return std::strcmp(text, freq) == 0;
}

}  // namespace

int ft767_set_freq_text(const char* text) {
    uint8_t freq[4];
    if (!text || !freq_text_to_bcd(text, freq)) return -1;
    if (in_vfo_mode()) return ft767_set_freq_bcd(freq);
    return memory_change([&] { ft767_set_freq_bcd(freq); });
}

// All eight digits of the text, unchecked; the tone as its table entry gives it.
int ft767_set_freq_mode_tone(const char* text, int mode, int tone) {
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
        return 0;
    }
    return memory_change(set_all);
}

int ft767_step_tune(int down, const char* steptext) {
    if (!in_vfo_mode()) {
        SlotCode slot = ft767_current_memory() + (down ? -1 : 1);
        if (slot >= FT767_SLOT_MEMORY_0 + FT767_MEMORY_CHANNELS) slot = FT767_SLOT_MEMORY_0;
        if (slot < FT767_SLOT_MEMORY_0) slot = FT767_SLOT_MEMORY_0 + FT767_MEMORY_CHANNELS - 1;
        return ft767_select_memory(slot);
    }
    uint8_t step[4], freq[4];
    if (!steptext || !freq_text_to_bcd(steptext, step)) return -1;
    std::memcpy(freq, ft767_image.bytes + ft767_image_freq_offset(ft767_current_vfo()), 4);
    if (down)
        bcd_subtract(freq, step, 4);
    else
        bcd_add(freq, step, 4);
    return ft767_set_freq_bcd(freq);
}

// VFO-A is tuned to a frequency of each band module; the radio takes only those it has.
void ft767_probe_modules() {
    char saved_freq[FREQ_TEXT_SIZE];
    ft767_get_freq_text(saved_freq, FT767_SLOT_VFO_A);
    const int split = ft767_split_on(), clarifier = ft767_clarifier_on();
    const SlotCode mode = ft767_vfo_or_mem();
    ft767_select(FT767_SLOT_VFO_A);
    ft767_function(FT767_FN_PROBE);
    int modules = 0;
    for (const char* freq : PROBE_FREQS) {
        const bool found = probe(freq) || (freq == PROBE_FREQS[2] && probe(PROBE_70CM_HIGH));
        modules = modules << 1 | (found ? 1 : 0);
    }
    ft767_installed_modules = modules;
    ft767_set_freq_text(saved_freq);
    ft767_set_clarifier(clarifier);
    ft767_set_split(split);
    ft767_select(mode);
}
