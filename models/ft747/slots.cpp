// FT-747GX slot codes: where each slot's record lies in the image.
#include "models/ft747/ft747_image.h"

namespace {

bool memory_slot(SlotCode slot) {
    return slot >= FT747_SLOT_MEMORY_0 && slot < FT747_SLOT_MEMORY_0 + FT747_MEMORY_CHANNELS;
}

// The display and the clarifier have no record of their own: both read the displayed
// frequency and mode.
bool display_slot(SlotCode slot) {
    return slot == FT747_SLOT_DISPLAY || slot == FT747_SLOT_CLARIFIER;
}

// The record slot (0 .. 22, 26) a code stands for now, or -1.
SlotCode record_slot(SlotCode slot) {
    Ft747Driver& radio = ft747_driver();
    if (slot == FT747_SLOT_VFO) return radio.current_vfo();
    if (slot == FT747_SLOT_MEM) {
        const SlotCode memory = radio.current_memory();
        return memory_slot(memory) ? memory : -1;
    }
    if (slot == FT747_SLOT_OPERATING) {
        if (radio.clarifier_on()) return FT747_SLOT_CLARIFIER;
        return record_slot(radio.vfo_or_mem());
    }
    if (slot == FT747_SLOT_VFO_A || slot == FT747_SLOT_VFO_B || memory_slot(slot) ||
        display_slot(slot))
        return slot;
    return -1;
}

}  // namespace

int ft747_image_record_offset(SlotCode slot) {
    slot = record_slot(slot);
    if (slot == FT747_SLOT_VFO_A) return FT747_IMAGE_VFO_A;
    if (slot == FT747_SLOT_VFO_B) return FT747_IMAGE_VFO_B;
    if (memory_slot(slot))
        return FT747_IMAGE_MEMORY_RECORDS + FT747_RECORD_SIZE * (slot - FT747_SLOT_MEMORY_0);
    if (display_slot(slot)) return FT747_IMAGE_FLAGS;
    return -1;
}

int ft747_image_freq_offset(SlotCode slot) {
    const int record = ft747_image_record_offset(slot);
    return record < 0 ? -1 : record + FT747_RECORD_FREQ;
}

int ft747_image_mode_offset(SlotCode slot) {
    if (display_slot(record_slot(slot))) return FT747_IMAGE_DISPLAY_MODE;
    const int record = ft747_image_record_offset(slot);
    return record < 0 ? -1 : record + FT747_RECORD_MODE;
}
