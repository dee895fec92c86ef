// FT-747GX single-command operations. The radio answers no ordinary command, so each one that
// succeeds writes its effect into the image itself.
#include <cstring>

#include "cat/cat_engine.h"
#include "models/ft747/ft747_commands.h"
#include "models/ft747/ft747_image.h"

namespace {

uint8_t saved_clarifier_base[4];  // the VFO's frequency when the clarifier went on
bool clarifier_base_saved = false;  // false: the clarifier was found on, not switched on here

bool in_vfo_mode() {
    return ft747_vfo_or_mem() == FT747_SLOT_VFO;
}

// op 2 of a switch: the opposite of its state.
int toggled(int op, int state) {
    return op == 2 ? !state : op;
}

}  // namespace

int ft747_set_freq_bcd(const uint8_t* bcd4) {
    std::memmove(cat_params, bcd4, 4);
    cat_opcode = FT747_OP_SET_FREQ;
    return cat_transact();
}

// While the clarifier is on the radio stays where it is, and that counts as done.
int ft747_select(SlotCode slot) {
    if (ft747_clarifier_on()) return 0;
    if (slot == FT747_SLOT_VFO_A || slot == FT747_SLOT_VFO_B) {
        if (cat_command(FT747_OP_SELECT_VFO, static_cast<uint8_t>(slot)) == -1) return -1;
        ft747_flag_set(FT747_FLAG_VFO_B, slot == FT747_SLOT_VFO_B);
        ft747_flag_set(FT747_FLAG_MEMORY, false);
        return 0;
    }
    if (slot == FT747_SLOT_VFO) return ft747_select(ft747_current_vfo());
    if (slot == FT747_SLOT_MEM) return ft747_select_memory(ft747_current_memory());
    return ft747_select_memory(slot);
}

int ft747_select_memory(SlotCode slot) {
    if (ft747_clarifier_on()) return 0;
    const int channel = slot - FT747_SLOT_MEMORY_0;
    if (channel < 0 || channel >= FT747_MEMORY_CHANNELS) return -1;
    if (cat_command(FT747_OP_RECALL_MEMORY, static_cast<uint8_t>(channel)) == -1) return -1;
    ft747_image.bytes[FT747_IMAGE_MEMORY_CHANNEL] = static_cast<uint8_t>(channel);
    ft747_flag_set(FT747_FLAG_MEMORY, true);
    return 0;
}

int ft747_set_split(int op) {
    if (op < 0 || op > 2) return -1;
    op = toggled(op, ft747_split_on());
    if (cat_command(FT747_OP_SPLIT, static_cast<uint8_t>(op)) == -1) return -1;
    ft747_flag_set(FT747_FLAG_SPLIT, op == 1);
    return op;
}

// On: only in VFO mode, from the frequency of the VFO in use, which comes back when it goes
// off again.
int ft747_set_clarifier(int op) {
    if (op < 0 || op > 2) return -1;
    op = toggled(op, ft747_clarifier_on());
    const bool was_on = ft747_clarifier_on();
    if (op == 1) {
        if (!in_vfo_mode()) return FT747_SLOT_MEM;
        if (cat_command(FT747_OP_CLARIFIER, 1) == -1) return -1;
        if (!was_on) {
            ft747_copy_freq(FT747_SLOT_VFO, saved_clarifier_base);
            clarifier_base_saved = true;
        }
        ft747_flag_set(FT747_FLAG_CLARIFIER, true);
        return 1;
    }
    if (cat_command(FT747_OP_CLARIFIER, 0) == -1) return -1;
    if (was_on) {
        // Found on: the VFO's record is the best known base.
        if (!clarifier_base_saved) ft747_copy_freq(FT747_SLOT_VFO, saved_clarifier_base);
        if (in_vfo_mode()) ft747_set_freq_bcd(saved_clarifier_base);
        ft747_image_put_freq(saved_clarifier_base, FT747_SLOT_VFO);
        ft747_image_put_freq(saved_clarifier_base, FT747_SLOT_DISPLAY);
    }
    ft747_flag_set(FT747_FLAG_CLARIFIER, false);
    clarifier_base_saved = false;
    return 0;
}

void ft747_clarifier_base_forget() {
    clarifier_base_saved = false;
}
