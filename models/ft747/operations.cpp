// FT-747GX single-command operations. The radio answers no ordinary command, so each one that
// succeeds writes its effect into the image itself.
#include <cstring>

#include "cat/cat_engine.h"
#include "models/ft747/ft747_commands.h"
#include "models/ft747/ft747_image.h"

namespace {

// op 2 of a switch: the opposite of its state.
int toggled(int op, int state) {
    return op == 2 ? !state : op;
}

}  // namespace

bool Ft747Driver::in_vfo_mode() {
    return vfo_or_mem() == FT747_SLOT_VFO;
}

int ft747_set_freq_bcd(const uint8_t* bcd4) {
    std::memmove(cat_params, bcd4, 4);
    cat_opcode = FT747_OP_SET_FREQ;
    return cat_transact();
}

// While the clarifier is on the radio stays where it is, and that counts as done.
int Ft747Driver::select(SlotCode slot) {
    if (clarifier_on()) return RADIO_DONE;
    if (slot == FT747_SLOT_VFO_A || slot == FT747_SLOT_VFO_B) {
        if (cat_command(FT747_OP_SELECT_VFO, static_cast<uint8_t>(slot)) == -1) return RADIO_FAILED;
        ft747_flag_set(FT747_FLAG_VFO_B, slot == FT747_SLOT_VFO_B);
        ft747_flag_set(FT747_FLAG_MEMORY, false);
        return RADIO_DONE;
    }
    if (slot == FT747_SLOT_VFO) return select(current_vfo());
    if (slot == FT747_SLOT_MEM) return select_memory(current_memory());
    return select_memory(slot);
}

int Ft747Driver::select_memory(SlotCode slot) {
    if (clarifier_on()) return RADIO_DONE;
    const int channel = slot - FT747_SLOT_MEMORY_0;
    if (channel < 0 || channel >= FT747_MEMORY_CHANNELS) return RADIO_FAILED;
    if (cat_command(FT747_OP_RECALL_MEMORY, static_cast<uint8_t>(channel)) == -1)
        return RADIO_FAILED;
    ft747_image.bytes[FT747_IMAGE_MEMORY_CHANNEL] = static_cast<uint8_t>(channel);
    ft747_flag_set(FT747_FLAG_MEMORY, true);
    return RADIO_DONE;
}

int Ft747Driver::set_split(int op) {
    if (op < 0 || op > 2) return RADIO_FAILED;
    op = toggled(op, split_on());
    if (cat_command(FT747_OP_SPLIT, static_cast<uint8_t>(op)) == -1) return RADIO_FAILED;
    ft747_flag_set(FT747_FLAG_SPLIT, op == 1);
    return RADIO_DONE;
}

// On: only in VFO mode (in memory mode nothing is sent), from the frequency of the VFO in use,
// which comes back when it goes off again.
int Ft747Driver::set_clarifier(int op) {
    if (op < 0 || op > 2) return RADIO_FAILED;
    op = toggled(op, clarifier_on());
    const bool was_on = clarifier_on();
    if (op == 1) {
        if (!in_vfo_mode()) return RADIO_DONE;
        if (cat_command(FT747_OP_CLARIFIER, 1) == -1) return RADIO_FAILED;
        if (!was_on) {
            ft747_copy_freq(FT747_SLOT_VFO, saved_clarifier_base);
            clarifier_base_saved = true;
        }
        ft747_flag_set(FT747_FLAG_CLARIFIER, true);
        return RADIO_DONE;
    }
    if (cat_command(FT747_OP_CLARIFIER, 0) == -1) return RADIO_FAILED;
    if (was_on) {
        // Found on: the VFO's record is the best known base.
        if (!clarifier_base_saved) ft747_copy_freq(FT747_SLOT_VFO, saved_clarifier_base);
        if (in_vfo_mode()) ft747_set_freq_bcd(saved_clarifier_base);
        ft747_image_put_freq(saved_clarifier_base, FT747_SLOT_VFO);
        ft747_image_put_freq(saved_clarifier_base, FT747_SLOT_DISPLAY);
    }
    ft747_flag_set(FT747_FLAG_CLARIFIER, false);
    clarifier_base_saved = false;
    return RADIO_DONE;
}

void Ft747Driver::clarifier_base_forget() {
    clarifier_base_saved = false;
}
