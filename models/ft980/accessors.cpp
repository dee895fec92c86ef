// FT-980 image accessors: values of the radio's state, read from the image only.
#include <cstring>

#include "cat/image_freq.h"
#include "models/ft980/ft980_image.h"
#include "panel/convert.h"

// Zero-filled until something is written to it; in that state radio_vfo_or_mem gives SLOT_MEM and
// radio_cat_on gives 0.
RadioImage radio_image;

// A slot without a record reads as mode 0.
int radio_get_mode(SlotCode slot) {
    const int offset = image_mode_offset(slot);
    return offset < 0 ? 0 : image_byte(offset);
}

void radio_copy_freq(SlotCode slot, uint8_t* out4) {
    image_freq_copy(radio_image.bytes, image_freq_offset(slot), out4);
}

int radio_get_freq_text(char* out, SlotCode slot) {
    image_freq_text(radio_image.bytes, image_freq_offset(slot), out);
    return 0;
}

int radio_get_channel_text(char* out) {
    out[0] = static_cast<char>('0' + image_byte(IMAGE_MEMORY_CHANNEL));
    out[1] = '\0';
    return 0;
}

int radio_current_band() {
    const uint8_t band = image_byte(IMAGE_DISPLAY_BAND);
    if (band == BAND_GENERAL) return 0;
    if (band == BAND_HAM) return 1;
    return -1;
}

SlotCode radio_vfo_or_mem() {
    return image_byte(IMAGE_FLAGS) & FLAG_VFO_MODE ? SLOT_VFO : SLOT_MEM;
}

SlotCode radio_current_memory() {
    return image_byte(IMAGE_MEMORY_CHANNEL) + SLOT_MEMORY_0;
}

int radio_split_on() {
    return image_byte(IMAGE_FLAGS) & FLAG_SPLIT ? 1 : 0;
}

// The image byte is an index into slots; a value from 4 up has no entry there and is returned
// unchanged.
SlotCode radio_split_mode() {
    const int mode = image_byte(IMAGE_SPLIT_MODE);
    const SlotCode slots[] = {SLOT_VFO, SLOT_MEM, SLOT_SPLIT_RXM, SLOT_SPLIT_RXV};
    return mode < 4 ? slots[mode] : mode;
}

// Any set bit counts here, while radio_clarifier_on tests a single one: 0x40 gives 1 here and 0
// there.
int radio_clarifier_active() {
    return image_byte(IMAGE_CLARIFIER_FLAGS) != 0;
}

int radio_clarifier_on() {
    return image_byte(IMAGE_CLARIFIER_FLAGS) & CLARIFIER_ON ? 1 : 0;
}

int radio_mem_tune() {
    return image_byte(IMAGE_MEM_TUNE_FLAG) != 0;
}

int radio_cat_on() {
    return image_byte(IMAGE_CAT_FLAG) != 0;
}

// Turns the byte back into its place in FSK_SHIFT_CODES: 0x40 gives 2, and a byte that is not in
// the table gives -1.
int radio_fsk_shift() {
    for (int index = 0; index < 4; ++index)
        if (image_byte(IMAGE_FSK_SHIFT) == FSK_SHIFT_CODES[index]) return index;
    return -1;
}
