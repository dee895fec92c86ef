// FT-767GX operations. The radio answers every command with the front of its status, so the
// image follows the radio after each one.
#include <cstring>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "cat/serial_port.h"
#include "models/ft767/ft767_commands.h"
#include "models/ft767/ft767_image.h"

namespace {

// Whether the image's CAT bit is the radio's: not while a command is out, nor after one failed
// (the link lost, the radio switched off and on, the work abandoned).
bool cat_state_known = true;

template <typename Send>
int watched(Send send) {
    cat_state_known = false;
    const int result = send();
    cat_state_known = result == 0;
    return result;
}

int command(uint8_t opcode, uint8_t param) {
    return watched([=] { return cat_command(opcode, param); });
}

int transact() {
    return watched(cat_transact);
}

bool memory_slot(SlotCode slot) {
    return slot >= FT767_SLOT_MEMORY_0 && slot < FT767_SLOT_MEMORY_0 + FT767_MEMORY_CHANNELS;
}

// A switch the radio toggles: only in VFO mode, and sent only when the state must change.
int toggle_to(bool vfo_mode, int op, int (*state)(), uint8_t function) {
    if (op < 0 || op > 2) return RADIO_FAILED;
    if (!vfo_mode || (op != 2 && state() == op)) return RADIO_DONE;
    return watched([=] { return cat_toggle(FT767_OP_FUNCTION, function, state); });
}

int split_state() {
    return ft767_driver().split_on() ? 1 : 0;
}

int clarifier_state() {
    return ft767_driver().clarifier_on() ? 1 : 0;
}

}  // namespace

bool Ft767Driver::in_vfo_mode() {
    return vfo_or_mem() == FT767_SLOT_VFO;
}

// Each switch-on takes the port again; one that cannot be opened fails as a radio that does not
// answer would (the CAT engine also takes a port that went away again before each block).
int Ft767Driver::cat_switch(int op) {
    if (op == 2) op = !cat_on();
    if (op != 0 && op != 1) return RADIO_DONE;
    if (op == 1 && cat_link_active == 1 && serial_open(port_number) == -1) {
        cat_state_known = false;
        cat_report_failure();
        return RADIO_FAILED;
    }
    return command(FT767_OP_CAT, op == 1 ? 0 : 1);
}

int Ft767Driver::read_status() {
    return command(FT767_OP_STATUS, 0);
}

void Ft767Driver::hook_before_write() {
    if (!cat_on() || !cat_state_known) cat_switch(1);
}

void Ft767Driver::hook_after_write() {
    if (cat_on()) cat_switch(0);
}

const uint8_t* Ft767Driver::hook_after_write_block() {
    static constexpr uint8_t CAT_OFF_BLOCK[CAT_BLOCK_SIZE] = {FT767_OP_CAT, 1, 0, 0, 0};
    return CAT_OFF_BLOCK;
}

int ft767_set_freq_bcd(const uint8_t* bcd4) {
    std::memmove(cat_params, bcd4, 4);
    cat_opcode = FT767_OP_SET_FREQ;
    return transact();
}

int ft767_set_mode(int mode) {
    if (mode < 0 || mode >= FT767_MODE_COUNT) return -1;
    return ft767_function(static_cast<uint8_t>(FT767_FN_MODE_0 + mode));
}

// The tone digits packed as BCD pairs from the left; P3 the C flag.
int ft767_set_tone(const char* digits, bool c_flag) {
    uint8_t bcd[4] = {};
    for (int i = 0; i < 8 && digits[i] >= '0' && digits[i] <= '9'; ++i)
        bcd[i / 2] = static_cast<uint8_t>(bcd[i / 2] | (digits[i] - '0') << (i % 2 ? 0 : 4));
    bcd[2] = c_flag ? 1 : 0;
    bcd[3] = 0;
    std::memcpy(cat_params, bcd, 4);
    cat_opcode = FT767_OP_SET_TONE;
    return transact();
}

int Ft767Driver::select(SlotCode slot) {
    if (memory_slot(slot)) return select_memory(slot);
    if (slot == FT767_SLOT_VFO_A || slot == FT767_SLOT_VFO_B || slot == FT767_SLOT_MEM)
        return command(FT767_OP_SELECT, static_cast<uint8_t>(slot));
    if (slot == FT767_SLOT_VFO) return select(current_vfo());
    return RADIO_DONE;
}

int Ft767Driver::select_memory(SlotCode slot) {
    select(FT767_SLOT_MEM);
    if (!memory_slot(slot)) return RADIO_FAILED;
    return ft767_function(static_cast<uint8_t>(slot - FT767_SLOT_MEMORY_0));
}

int Ft767Driver::set_split(int op) {
    return toggle_to(in_vfo_mode(), op, split_state, FT767_FN_SPLIT);
}

int Ft767Driver::set_clarifier(int op) {
    return toggle_to(in_vfo_mode(), op, clarifier_state, FT767_FN_CLARIFIER);
}

int Ft767Driver::set_coverage(int gen) {
    return ft767_function(gen ? FT767_FN_GEN : FT767_FN_HAM);
}

int ft767_function(uint8_t param) {
    return command(FT767_OP_FUNCTION, param);
}
