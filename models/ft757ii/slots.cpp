// FT-757GX/II slot codes: where each slot's record lies in the image.
#include "models/ft757ii/ft757ii_image.h"

namespace {

// Byte offsets of the records within the image. The memory records follow from 25,
// FT757II_RECORD_SIZE bytes apart.
constexpr int SPARE_RECORD = 5, VFO_A_RECORD = 10, VFO_B_RECORD = 15, CLARIFIER_RECORD = 20,
              MEMORY_RECORDS = 25;

bool memory_slot(SlotCode slot) {
    return slot >= FT757II_SLOT_MEMORY_0 && slot < FT757II_SLOT_MEMORY_0 + FT757II_MEMORY_CHANNELS;
}

}  // namespace

// The VFO in use reads the clarifier record while the clarifier is on.
int ft757ii_image_record_offset(SlotCode slot) {
    Ft757iiDriver& radio = ft757ii_driver();
    switch (slot) {
    case FT757_SLOT_VFO_A:
    case FT757_SLOT_VFO_B:
        // Only the VFO in use is redirected: with the clarifier on and VFO-A current,
        // FT757_SLOT_VFO_A gives 20 while FT757_SLOT_VFO_B still gives 15.
        if (radio.clarifier_on() && radio.current_vfo() == slot) return CLARIFIER_RECORD;
        return slot == FT757_SLOT_VFO_A ? VFO_A_RECORD : VFO_B_RECORD;
    case FT757II_SLOT_CLARIFIER:
        return CLARIFIER_RECORD;
    case FT757II_SLOT_SPARE:
        return SPARE_RECORD;
    case FT757II_SLOT_VFO:
        // Going through the VFO's own code applies the clarifier test above here too.
        return ft757ii_image_record_offset(radio.current_vfo());
    case FT757II_SLOT_MEM: {
        const SlotCode memory = radio.current_memory();
        // Checked before the recursion, so a channel out of range gives -1 and cannot pass as
        // another slot's code.
        return memory_slot(memory) ? ft757ii_image_record_offset(memory) : -1;
    }
    case FT757II_SLOT_OPERATING:
        return ft757ii_image_record_offset(radio.vfo_or_mem());
    default:
        if (memory_slot(slot))
            return MEMORY_RECORDS + FT757II_RECORD_SIZE * (slot - FT757II_SLOT_MEMORY_0);
        return -1;
    }
}
