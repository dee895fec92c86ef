// The FT-747GX's status reply into the program's form: the channel from BCD, each frequency
// from 1 Hz to 10 Hz units, each mode byte to its index.
#include "models/ft747/ft747_image.h"

namespace {

constexpr int BCD_CHANNEL_SKIP = 6;  // 0x10 is 16 read as a number, channel 10

// One decimal digit to the right; the 1 Hz digit drops out.
void freq_shift_digit(uint8_t* bcd4) {
    for (int i = 3; i > 0; --i) bcd4[i] = static_cast<uint8_t>(bcd4[i - 1] << 4 | bcd4[i] >> 4);
    bcd4[0] = static_cast<uint8_t>(bcd4[0] >> 4);
}

// A byte that is no mode code stays as received.
void mode_to_index(uint8_t& mode) {
    for (int index = 0; index < FT747_MODE_COUNT; ++index)
        if ((mode & FT747_MODE_MASK) == FT747_MODE_CODES[index]) {
            mode = static_cast<uint8_t>(index);
            return;
        }
}

void slot_decode(SlotCode slot) {
    freq_shift_digit(ft747_image.bytes + ft747_image_freq_offset(slot));
    mode_to_index(ft747_image.bytes[ft747_image_mode_offset(slot)]);
}

}  // namespace

void ft747_decode_status() {
    uint8_t& channel = ft747_image.bytes[FT747_IMAGE_MEMORY_CHANNEL];
    if (channel > 9) channel = static_cast<uint8_t>(channel - BCD_CHANNEL_SKIP);
    slot_decode(FT747_SLOT_DISPLAY);
    for (SlotCode slot = FT747_SLOT_VFO_A; slot < FT747_SLOT_MEMORY_0 + FT747_MEMORY_CHANNELS;
         ++slot)
        slot_decode(slot);
    if (!ft747_flag(FT747_FLAG_CLARIFIER)) ft747_driver().clarifier_base_forget();
}
