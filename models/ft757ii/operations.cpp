// FT-757GX/II single-command operations. The radio answers no ordinary command, so each one
// that succeeds writes its effect into the image itself.
#include <algorithm>
#include <cstring>

#include "cat/cat_engine.h"
#include "models/ft757ii/ft757ii_commands.h"
#include "models/ft757ii/ft757ii_image.h"

namespace {

bool memory_slot(SlotCode slot) {
    return slot >= FT757II_SLOT_MEMORY_0 && slot < FT757II_SLOT_MEMORY_0 + FT757II_MEMORY_CHANNELS;
}

// op 2 of a switch: the opposite of its state.
int toggled(int op, int state) {
    return op == 2 ? !state : op;
}

// Memory mode left for the VFO in use, which keeps its own frequency and mode: the radio's
// memory-to-VFO copy is undone from the image's record of the VFO.
int leave_memory_mode() {
    uint8_t freq[4];
    ft757ii_copy_freq(FT757II_SLOT_VFO, freq);
    const int mode_at = ft757ii_image_record_offset(FT757II_SLOT_VFO) + FT757II_RECORD_MODE;
    const uint8_t mode = ft757ii_image_byte(mode_at);
    if (cat_command(FT757II_OP_MEMORY_TO_VFO, 0) == -1 || ft757ii_set_freq_bcd(freq) == -1 ||
        cat_command(FT757II_OP_SET_MODE, mode) == -1)
        return RADIO_FAILED;
    ft757ii_flag_set(FT757II_FLAG_MEMORY, false);
    return RADIO_DONE;
}

}  // namespace

bool Ft757iiDriver::in_vfo_mode() {
    return vfo_or_mem() == FT757II_SLOT_VFO;
}

int ft757ii_set_freq_bcd(const uint8_t* bcd4) {
    std::memmove(cat_params, bcd4, 4);
    cat_opcode = FT757II_OP_SET_FREQ;
    return cat_transact();
}

// While the clarifier is on the radio stays where it is, and that counts as done; so does a
// VFO mode it is in already.
int Ft757iiDriver::select(SlotCode slot) {
    if (clarifier_on()) return RADIO_DONE;
    if (memory_slot(slot)) return select_memory(slot);
    if (slot == FT757_SLOT_VFO_A || slot == FT757_SLOT_VFO_B) {
        if (select(FT757II_SLOT_VFO) == RADIO_FAILED) return RADIO_FAILED;
        if (cat_command(FT757II_OP_SELECT_VFO, static_cast<uint8_t>(slot)) == -1)
            return RADIO_FAILED;
        ft757ii_flag_set(FT757II_FLAG_VFO_B, slot == FT757_SLOT_VFO_B);
        return RADIO_DONE;
    }
    if (slot == FT757II_SLOT_VFO) return in_vfo_mode() ? RADIO_DONE : leave_memory_mode();
    if (slot == FT757II_SLOT_MEM) return select_memory(current_memory());
    return RADIO_FAILED;
}

int Ft757iiDriver::select_memory(SlotCode slot) {
    if (clarifier_on()) return RADIO_DONE;
    if (!memory_slot(slot)) return RADIO_FAILED;
    const int channel = slot - FT757II_SLOT_MEMORY_0;
    if (cat_command(FT757II_OP_RECALL_MEMORY, static_cast<uint8_t>(channel)) == -1)
        return RADIO_FAILED;
    ft757ii_image.bytes[FT757II_IMAGE_MEMORY_CHANNEL] = static_cast<uint8_t>(channel);
    ft757ii_flag_set(FT757II_FLAG_MEMORY, true);
    return RADIO_DONE;
}

// In memory mode nothing is sent.
int Ft757iiDriver::set_split(int op) {
    if (op < 0 || op > 2) return RADIO_FAILED;
    if (!in_vfo_mode()) return RADIO_DONE;
    op = toggled(op, split_on());
    if (cat_command(FT757II_OP_SPLIT, static_cast<uint8_t>(op)) == -1) return RADIO_FAILED;
    ft757ii_flag_set(FT757II_FLAG_SPLIT, op == 1);
    return RADIO_DONE;
}

// On only in VFO mode; in memory mode nothing is sent for it.
int Ft757iiDriver::set_clarifier(int op) {
    if (op < 0 || op > 2) return RADIO_FAILED;
    op = toggled(op, clarifier_on());
    if (op == 1 && !in_vfo_mode()) return RADIO_DONE;
    if (cat_command(FT757II_OP_CLARIFIER, static_cast<uint8_t>(op)) == -1) return RADIO_FAILED;
    ft757ii_flag_set(FT757II_FLAG_CLARIFIER, op == 1);
    return RADIO_DONE;
}

int Ft757iiDriver::set_coverage(int value) {
    if (value != 0 && value != 1) return RADIO_FAILED;
    if (cat_command(FT757II_OP_COVERAGE, static_cast<uint8_t>(value)) == -1) return RADIO_FAILED;
    ft757ii_flag_set(FT757II_FLAG_COVERAGE, value == 1);
    return RADIO_DONE;
}

int ft757ii_swap_vfo_memory() {
    if (cat_command(FT757II_OP_SWAP, 0) == -1) return -1;
    const int vfo = ft757ii_image_record_offset(FT757II_SLOT_VFO);
    const int memory = ft757ii_image_record_offset(FT757II_SLOT_MEM);
    if (vfo >= 0 && memory >= 0)
        std::swap_ranges(ft757ii_image.bytes + vfo, ft757ii_image.bytes + vfo + FT757II_RECORD_SIZE,
                         ft757ii_image.bytes + memory);
    return 0;
}
