// The FT-767GX driver's values of the radio's state, read from the image only.
#include <cstring>

#include "models/ft767/ft767_image.h"

// All zero until something is copied in, which reads as VFO-A in use, memory channel 0 and the
// flags off.
Ft767Image ft767_image;
bool ft767_reply_since_load = false;
int ft767_installed_modules = 0;

Ft767Driver::Ft767Driver()
    : RadioDriver({FT767_SLOT_MEMORY_0, FT767_SLOT_MEM, FT767_SLOT_VFO, FT767_SLOT_DISPLAY,
                   FT767_SLOT_CLARIFIER}) {}

Ft767Driver& ft767_driver() {
    // Built on the first call, so the driver can be had while globals are still being initialised,
    // as FT767_MODEL needs.
    static Ft767Driver driver;
    return driver;
}
// Each byte holds two digits, the high nibble first: the bytes 00 72 14 56 (hex) give
// "007.214.56".
char* ft767_bcd_to_freq10(const uint8_t* bcd4, char* out) {
    char d[8];
    for (int i = 0; i < 4; ++i) {
        d[2 * i] = static_cast<char>('0' + (bcd4[i] >> 4));
        d[2 * i + 1] = static_cast<char>('0' + (bcd4[i] & 0x0F));
    }
    const char text[11] = {d[0], d[1], d[2], '.', d[3], d[4], d[5], '.', d[6], d[7], '\0'};
    std::memcpy(out, text, sizeof text);
    return out;
}

int ft767_image_freq_offset(SlotCode slot) {
    switch (slot) {
        case FT767_SLOT_VFO_A:
            return FT767_IMAGE_VFO_A;
        case FT767_SLOT_VFO_B:
            return FT767_IMAGE_VFO_B;
        case FT767_SLOT_MEM:
            // current_memory() is at least FT767_SLOT_MEMORY_0, so it never names another slot and
            // the recursion ends; a channel byte above 9 gives -1.
            return ft767_image_freq_offset(ft767_driver().current_memory());
        case FT767_SLOT_VFO:
            // The clarifier goes before the VFO choice here, but FT767_SLOT_VFO_A and
            // FT767_SLOT_VFO_B asked for by name give their own records even while it is on.
            if (ft767_flag(FT767_FLAG_CLARIFIER)) return FT767_IMAGE_CLARIFIER;
            return ft767_flag(FT767_FLAG_VFO_B) ? FT767_IMAGE_VFO_B : FT767_IMAGE_VFO_A;
        case FT767_SLOT_CLARIFIER:
            return FT767_IMAGE_CLARIFIER;
        case FT767_SLOT_DISPLAY:
            return ft767_image_freq_offset(ft767_driver().vfo_or_mem());
        default:
            // Channel 9 is slot 16: 26 + 6 * 9 = 80, and its six bytes end at 85, the last byte of
            // the image.
            if (slot >= FT767_SLOT_MEMORY_0 && slot < FT767_SLOT_MEMORY_0 + FT767_MEMORY_CHANNELS)
                return FT767_IMAGE_MEMORY_RECORDS + FT767_RECORD_SIZE * (slot - FT767_SLOT_MEMORY_0);
            return -1;
    }
}

FreqText Ft767Driver::freq_text(SlotCode slot) {
    // Stands in for the record of a slot that has none, so the text becomes "000.000.00" and
    // nothing is read at offset -1.
    static constexpr uint8_t NONE[4] = {};
    const int offset = ft767_image_freq_offset(slot);
    FreqText freq{};
    ft767_bcd_to_freq10(offset < 0 ? NONE : ft767_image.bytes + offset, freq.text);
    return freq;
}

// A slot without a record gives 0, which is also LSB, so the caller cannot tell the two apart.
int Ft767Driver::mode(SlotCode slot) {
    const int offset = ft767_image_freq_offset(slot);
    return offset < 0 ? 0 : ft767_image.bytes[offset + FT767_RECORD_MODE] & 0x07;
}

int Ft767Driver::tone(SlotCode slot) {
    const int offset = ft767_image_freq_offset(slot);
    return offset < 0 ? 0 : ft767_image.bytes[offset + FT767_RECORD_TONE];
}

char Ft767Driver::channel_char() {
    return static_cast<char>('0' + current_memory() - FT767_SLOT_MEMORY_0);
}

bool Ft767Driver::cat_on() {
    return ft767_flag(FT767_FLAG_CAT_ON);
}

bool Ft767Driver::clarifier_on() {
    return ft767_flag(FT767_FLAG_CLARIFIER);
}

bool Ft767Driver::split_on() {
    return ft767_flag(FT767_FLAG_SPLIT);
}

int Ft767Driver::coverage() {
    return ft767_flag(FT767_FLAG_GEN_COVERAGE) ? 1 : 0;
}

// The results 0 and 1 are also the codes of VFO-A and VFO-B; select() and step_tune() pass them on
// as slots.
int Ft767Driver::current_vfo() {
    return ft767_flag(FT767_FLAG_VFO_B) ? 1 : 0;
}

SlotCode Ft767Driver::vfo_or_mem() {
    return ft767_flag(FT767_FLAG_MEMORY) ? FT767_SLOT_MEM : FT767_SLOT_VFO;
}

SlotCode Ft767Driver::current_memory() {
    return ft767_image.bytes[FT767_IMAGE_MEMORY_CHANNEL] + FT767_SLOT_MEMORY_0;
}
