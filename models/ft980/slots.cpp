// FT-980 slot codes and where each slot's record lies in the image.
#include "models/ft980/ft980_image.h"

const SlotCode SLOT_GEN_VFO = 0;
const SlotCode SLOT_HAM_VFO = 1;
const SlotCode SLOT_CLARIFIER = 2;
const SlotCode SLOT_MEMORY_0 = 3;
const SlotCode SLOT_MEM = 19;
const SlotCode SLOT_VFO = 20;
const SlotCode SLOT_SPLIT_RXV = 21;
const SlotCode SLOT_SPLIT_RXM = 22;
const SlotCode SLOT_DISPLAY = 23;

namespace {

bool in_vfo_mode() {
    return ft980_driver().vfo_or_mem() == SLOT_VFO;
}

// The record slot (0 .. SLOT_MEMORY_0 + 15) a code stands for now, or -1. The mode and band of
// SLOT_DISPLAY always follow the selected VFO or memory.
SlotCode record_slot(SlotCode slot) {
    if (slot == SLOT_MEM) {
        const int channel = image_byte(IMAGE_MEMORY_CHANNEL);
        return channel < MEMORY_CHANNELS ? SLOT_MEMORY_0 + channel : -1;
    }
    if (slot == SLOT_VFO) {
        const uint8_t band = image_byte(IMAGE_DISPLAY_BAND);
        if (band == BAND_GENERAL) return SLOT_GEN_VFO;
        if (band == BAND_HAM) return SLOT_HAM_VFO;
        return -1;
    }
    if (slot == SLOT_DISPLAY) return record_slot(in_vfo_mode() ? SLOT_VFO : SLOT_MEM);
    if (slot >= SLOT_GEN_VFO && slot < SLOT_MEMORY_0 + MEMORY_CHANNELS) return slot;
    return -1;
}

int memory_record(SlotCode slot) {
    return IMAGE_MEMORY_RECORDS + IMAGE_MEMORY_RECORD_SIZE * (slot - SLOT_MEMORY_0);
}

}  // namespace

// A channel's own slot always reads its stored record. The selected memory (SLOT_MEM, and
// SLOT_DISPLAY in MEM mode) is what the radio is tuned to: the clarifier or memory-tune
// frequency while either is in use.
int image_freq_offset(SlotCode slot) {
    Ft980Driver& radio = ft980_driver();
    if (slot == SLOT_DISPLAY && radio.clarifier_active() && in_vfo_mode())
        return IMAGE_CLARIFIER_RECORD;
    const bool tuned = slot == SLOT_MEM || slot == SLOT_DISPLAY;
    slot = record_slot(slot);
    if (slot < 0) return -1;
    if (slot == SLOT_GEN_VFO) return IMAGE_GEN_VFO_FREQ;
    if (slot == SLOT_HAM_VFO) return IMAGE_HAM_VFO_FREQ;
    if (slot == SLOT_CLARIFIER) return IMAGE_CLARIFIER_RECORD;
    if (tuned && radio.clarifier_active()) return IMAGE_MEM_CLAR_FREQ;
    if (tuned && radio.mem_tune()) return IMAGE_MEM_TUNE_FREQ;
    return memory_record(slot) + 2;
}

int image_mode_offset(SlotCode slot) {
    slot = record_slot(slot);
    if (slot < 0) return -1;
    return slot < SLOT_MEMORY_0 ? IMAGE_VFO_MODE : memory_record(slot);
}

int image_band_offset(SlotCode slot) {
    slot = record_slot(slot);
    if (slot < 0) return -1;
    return slot < SLOT_MEMORY_0 ? IMAGE_VFO_BAND : memory_record(slot) + 1;
}
