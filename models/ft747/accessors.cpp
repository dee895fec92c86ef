// The FT-747GX driver's values of the radio's state, read from the image only.
#include <cstring>

#include "cat/image_freq.h"
#include "models/ft747/ft747_image.h"

// Static storage starts as zeros, so until a status arrives the flags read as VFO-A, VFO mode,
// split and clarifier off, channel 0.
Ft747Image ft747_image;

namespace {

constexpr int COVERAGE_GEN = 1;

}  // namespace

Ft747Driver::Ft747Driver()
    : StatusLinkDriver({FT747_SLOT_MEMORY_0, FT747_SLOT_MEM, FT747_SLOT_VFO, FT747_SLOT_OPERATING,
                        FT747_SLOT_CLARIFIER}) {}

Ft747Driver& ft747_driver() {
    // Built on the first call and then shared, so the saved clarifier base has one home.
    static Ft747Driver driver;
    return driver;
}

int Ft747Driver::mode(SlotCode slot) {
    const int offset = ft747_image_mode_offset(slot);
    // An unknown slot gives mode 0, the same value as LSB. The mask leaves indexes 0 to 7
    // unchanged and matters for a byte that decoding left as received.
    return offset < 0 ? 0 : ft747_image_byte(offset) & FT747_MODE_MASK;
}

void ft747_copy_freq(SlotCode slot, uint8_t* out4) {
    image_freq_copy(ft747_image.bytes, ft747_image_freq_offset(slot), out4);
}

FreqText Ft747Driver::freq_text(SlotCode slot) {
    FreqText freq{};
    image_freq_text(ft747_image.bytes, ft747_image_freq_offset(slot), freq.text);
    return freq;
}

// Channels 10 to 19, which the memory table does not hold, show as "A" to "J".
char Ft747Driver::channel_char() {
    const int channel = current_memory() - FT747_SLOT_MEMORY_0;
    if (channel < 10) return static_cast<char>('0' + channel);
    // Channel 12 gives 'A' + 2, "C"; a byte of 20 or more gives "?".
    return channel < FT747_MEMORY_CHANNELS ? static_cast<char>('A' + channel - 10) : '?';
}

int Ft747Driver::current_vfo() {
    return ft747_flag(FT747_FLAG_VFO_B) ? 1 : 0;
}

SlotCode Ft747Driver::vfo_or_mem() {
    return ft747_flag(FT747_FLAG_MEMORY) ? FT747_SLOT_MEM : FT747_SLOT_VFO;
}

SlotCode Ft747Driver::current_memory() {
    // Image byte 5 becomes slot 7, since channel 0 sits at slot 2.
    return ft747_image_byte(FT747_IMAGE_MEMORY_CHANNEL) + FT747_SLOT_MEMORY_0;
}

bool Ft747Driver::split_on() {
    return ft747_flag(FT747_FLAG_SPLIT);
}

bool Ft747Driver::clarifier_on() {
    return ft747_flag(FT747_FLAG_CLARIFIER);
}

int Ft747Driver::coverage() {
    return COVERAGE_GEN;
}

int ft747_image_put_freq(const uint8_t* bcd4, SlotCode slot) {
    const int offset = ft747_image_freq_offset(slot);
    if (offset < 0) return -1;
    // memmove, so the source may itself lie inside the image.
    std::memmove(ft747_image.bytes + offset, bcd4, 4);
    return 0;
}
