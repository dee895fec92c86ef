// The FT-757GX/II driver's values of the radio's state, read from the image only.
#include <cstring>

#include "cat/image_freq.h"
#include "models/ft757ii/ft757ii_image.h"

// Static storage starts zeroed, so until the first status is placed the flags read as VFO mode on
// VFO-A and the channel as 0.
Ft757iiImage ft757ii_image;

Ft757iiDriver::Ft757iiDriver()
    : StatusLinkDriver({FT757II_SLOT_MEMORY_0, FT757II_SLOT_MEM, FT757II_SLOT_VFO,
                        FT757II_SLOT_OPERATING, FT757II_SLOT_CLARIFIER}) {}

Ft757iiDriver& ft757ii_driver() {
    // Built on the first call, so another file's static initializer can use the driver whatever
    // the order of initialization.
    static Ft757iiDriver driver;
    return driver;
}

int Ft757iiDriver::mode(SlotCode slot) {
    // A slot without a record reads as mode 0, the same value as LSB. The mask keeps the low three
    // bits of the mode byte, so the result lies in 0..7.
    const int record = ft757ii_image_record_offset(slot);
    return record < 0 ? 0 : ft757ii_image_byte(record + FT757II_RECORD_MODE) & FT757II_MODE_MASK;
}

void ft757ii_copy_freq(SlotCode slot, uint8_t* out4) {
    image_freq_copy(ft757ii_image.bytes, ft757ii_image_record_offset(slot), out4);
}

FreqText Ft757iiDriver::freq_text(SlotCode slot) {
    FreqText freq{};
    image_freq_text(ft757ii_image.bytes, ft757ii_image_record_offset(slot), freq.text);
    return freq;
}

char Ft757iiDriver::channel_char() {
    // Back from slot code to channel number: slot 11 less 4 is channel 7, shown as '7'. A channel
    // byte of 10 or more has no digit and shows as '?'.
    const int channel = current_memory() - FT757II_SLOT_MEMORY_0;
    return channel < FT757II_MEMORY_CHANNELS ? static_cast<char>('0' + channel) : '?';
}

int Ft757iiDriver::current_vfo() {
    return ft757ii_flag(FT757II_FLAG_VFO_B) ? 1 : 0;
}

SlotCode Ft757iiDriver::vfo_or_mem() {
    return ft757ii_flag(FT757II_FLAG_MEMORY) ? FT757II_SLOT_MEM : FT757II_SLOT_VFO;
}

SlotCode Ft757iiDriver::current_memory() {
    // The image holds the bare channel number, the callers want a slot code: byte 7 gives slot 11.
    // The byte is not range-checked here.
    return ft757ii_image_byte(FT757II_IMAGE_MEMORY_CHANNEL) + FT757II_SLOT_MEMORY_0;
}

bool Ft757iiDriver::split_on() {
    return ft757ii_flag(FT757II_FLAG_SPLIT);
}

bool Ft757iiDriver::clarifier_on() {
    return ft757ii_flag(FT757II_FLAG_CLARIFIER);
}

int Ft757iiDriver::coverage() {
    return ft757ii_flag(FT757II_FLAG_COVERAGE) ? 1 : 0;
}

int ft757ii_image_put_freq(const uint8_t* bcd4, SlotCode slot) {
    const int offset = ft757ii_image_record_offset(slot);
    if (offset < 0) return -1;
    // Four bytes only, so the mode byte behind them in the record stays as it was.
    std::memmove(ft757ii_image.bytes + offset, bcd4, 4);
    return 0;
}
