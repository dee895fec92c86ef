// FT-747GX image accessors: values of the radio's state, read from the image only.
#include <cstring>

#include "cat/image_freq.h"
#include "models/ft747/ft747_image.h"
#include "panel/convert.h"

// All zero until a status arrives or an operation writes to it, which reads as VFO mode on VFO-A
// with split and clarifier off.
Ft747Image ft747_image;

namespace {

constexpr int COVERAGE_GEN = 1;

}  // namespace

// An unknown slot gives 0, which is also a valid mode index. A byte the decoder could not match
// keeps its received value, so the result can exceed 7: 0x90 comes back as 144.
int ft747_get_mode(SlotCode slot) {
    const int offset = ft747_image_mode_offset(slot);
    return offset < 0 ? 0 : ft747_image_byte(offset) & FT747_MODE_MASK;
}

void ft747_copy_freq(SlotCode slot, uint8_t* out4) {
    image_freq_copy(ft747_image.bytes, ft747_image_freq_offset(slot), out4);
}

int ft747_get_freq_text(char* out, SlotCode slot) {
    image_freq_text(ft747_image.bytes, ft747_image_freq_offset(slot), out);
    return 0;
}

int ft747_current_vfo() {
    return ft747_flag(FT747_FLAG_VFO_B) ? 1 : 0;
}

SlotCode ft747_vfo_or_mem() {
    return ft747_flag(FT747_FLAG_MEMORY) ? FT747_SLOT_MEM : FT747_SLOT_VFO;
}

SlotCode ft747_current_memory() {
    return ft747_image_byte(FT747_IMAGE_MEMORY_CHANNEL) + FT747_SLOT_MEMORY_0;
}

int ft747_split_on() {
    return ft747_flag(FT747_FLAG_SPLIT) ? 1 : 0;
}

int ft747_clarifier_on() {
    return ft747_flag(FT747_FLAG_CLARIFIER) ? 1 : 0;
}

int ft747_coverage() {
    return COVERAGE_GEN;
}

// The offset is checked before anything is written, and memmove allows bcd4 to point into the
// image itself.
int ft747_image_put_freq(const uint8_t* bcd4, SlotCode slot) {
    const int offset = ft747_image_freq_offset(slot);
    if (offset < 0) return -1;
    std::memmove(ft747_image.bytes + offset, bcd4, 4);
    return 0;
}
