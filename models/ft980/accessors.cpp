// The FT-980 driver's values of the radio's state, read from the image only.
#include <cstring>

#include "cat/image_freq.h"
#include "models/ft980/ft980_image.h"

// Starts as all zeros, so before the first status answer the values below read as mode 0, memory
// mode, general band and CAT off.
RadioImage radio_image;

Ft980Driver::Ft980Driver()
    : RadioDriver({SLOT_MEMORY_0, SLOT_MEM, SLOT_VFO, SLOT_DISPLAY, SLOT_CLARIFIER}) {}

Ft980Driver& ft980_driver() {
    static Ft980Driver driver;
    return driver;
}

// A slot without a record also gives 0, which the caller cannot tell from mode code 0.
int Ft980Driver::mode(SlotCode slot) {
    const int offset = image_mode_offset(slot);
    return offset < 0 ? 0 : image_byte(offset);
}

void radio_copy_freq(SlotCode slot, uint8_t* out4) {
    image_freq_copy(radio_image.bytes, image_freq_offset(slot), out4);
}

FreqText Ft980Driver::freq_text(SlotCode slot) {
    FreqText freq{};
    image_freq_text(radio_image.bytes, image_freq_offset(slot), freq.text);
    return freq;
}

char Ft980Driver::channel_char() {
    return static_cast<char>('0' + image_byte(IMAGE_MEMORY_CHANNEL));
}

int Ft980Driver::current_vfo() {
    const uint8_t band = image_byte(IMAGE_DISPLAY_BAND);
    if (band == BAND_GENERAL) return 0;
    if (band == BAND_HAM) return 1;
    return -1;
}

// Tests one bit, since the byte also carries split: 0x28 is VFO mode with split on, 0x08 is memory
// mode with split on.
SlotCode Ft980Driver::vfo_or_mem() {
    return image_byte(IMAGE_FLAGS) & FLAG_VFO_MODE ? SLOT_VFO : SLOT_MEM;
}

SlotCode Ft980Driver::current_memory() {
    return image_byte(IMAGE_MEMORY_CHANNEL) + SLOT_MEMORY_0;
}

bool Ft980Driver::split_on() {
    return (image_byte(IMAGE_FLAGS) & FLAG_SPLIT) != 0;
}

// The radio's code is the index into the table: 2 gives SLOT_SPLIT_RXM.
SlotCode Ft980Driver::split_mode() {
    const int mode = image_byte(IMAGE_SPLIT_MODE);
    const SlotCode modes[] = {SLOT_VFO, SLOT_MEM, SLOT_SPLIT_RXM, SLOT_SPLIT_RXV};
    return mode < 4 ? modes[mode] : mode;
}

// Any bit counts here, while clarifier_on needs 0x20: a byte of 0x40 is active but not on.
// freq_settable relies on this wider test.
bool Ft980Driver::clarifier_active() {
    return image_byte(IMAGE_CLARIFIER_FLAGS) != 0;
}

bool Ft980Driver::clarifier_on() {
    return (image_byte(IMAGE_CLARIFIER_FLAGS) & CLARIFIER_ON) != 0;
}

bool Ft980Driver::mem_tune() {
    return image_byte(IMAGE_MEM_TUNE_FLAG) != 0;
}

bool Ft980Driver::cat_on() {
    return image_byte(IMAGE_CAT_FLAG) != 0;
}

// Searches for the code because the codes do not rise with the index: 0x40 gives 2, 0xC0 gives 1.
int Ft980Driver::fsk_shift() {
    for (int index = 0; index < 4; ++index)
        if (image_byte(IMAGE_FSK_SHIFT) == FSK_SHIFT_CODES[index]) return index;
    return -1;
}
