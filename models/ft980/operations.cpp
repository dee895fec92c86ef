// FT-980 single-command operations and the driver's set-up.
#include <cstring>

#include "cat/cat_engine.h"
#include "models/ft980/ft980_commands.h"
#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_reply_map.h"

namespace {

int cat_state() {
    return ft980_driver().cat_on() ? 1 : 0;
}

int clarifier_state() {
    return ft980_driver().clarifier_on() ? 1 : 0;
}

// op 0 off, 1 on, 2 toggle a radio function whose command toggles it; the command is sent only
// when the state must change.
int toggle_to(int op, int (*state)(), uint8_t opcode, uint8_t param) {
    if (op < 0 || op > 2) return RADIO_FAILED;
    if (op != 2 && state() == op) return RADIO_DONE;
    return cat_toggle(opcode, param, state);
}

}  // namespace

void Ft980Driver::link_init() {
    cat_set_protocol(&FT980_PROTOCOL);
}

bool Ft980Driver::in_vfo_mode() {
    return vfo_or_mem() == SLOT_VFO;
}

// Until the first status arrives the image says the CAT is off, so switching on toggles blindly.
// When the radio's answer shows that the toggle went the wrong way (the CAT was already on),
// it is toggled once more.
int Ft980Driver::cat_switch(int op) {
    if (toggle_to(op, cat_state, OPCODE_CAT_SWITCH, 0) == RADIO_FAILED) return RADIO_FAILED;
    if (op == 2 || cat_link_active != 1 || cat_state() == op) return RADIO_DONE;
    if (cat_toggle(OPCODE_CAT_SWITCH, 0, cat_state) == -1) return RADIO_FAILED;
    return cat_state() == op ? RADIO_DONE : RADIO_FAILED;
}

int Ft980Driver::read_status() {
    return cat_command(OPCODE_READ_STATUS, 0);
}

int radio_set_freq_bcd(const uint8_t* bcd4) {
    std::memmove(cat_params, bcd4, 4);
    cat_opcode = OPCODE_SET_FREQ;
    return cat_transact();
}

int radio_set_mode(int mode) {
    if (mode < 0 || mode >= MODE_COUNT) return -1;
    return cat_command(OPCODE_SELECT, static_cast<uint8_t>(SELECT_MODE_0 + mode));
}

int Ft980Driver::select(SlotCode slot) {
    if (slot == SLOT_GEN_VFO || slot == SLOT_HAM_VFO) {
        if (vfo_or_mem() == SLOT_MEM && cat_command(OPCODE_SELECT, SELECT_VFO) == -1)
            return RADIO_FAILED;
        return cat_command(OPCODE_SELECT, slot == SLOT_GEN_VFO ? SELECT_GEN_VFO : SELECT_HAM_VFO);
    }
    if (slot == SLOT_MEM) return cat_command(OPCODE_SELECT, SELECT_MEM);
    if (slot == SLOT_VFO) return cat_command(OPCODE_SELECT, SELECT_VFO);
    if (slot == SLOT_SPLIT_RXV) return cat_command(OPCODE_SELECT, SELECT_SPLIT_RXV);
    if (slot == SLOT_SPLIT_RXM) return cat_command(OPCODE_SELECT, SELECT_SPLIT_RXM);
    return select_memory(slot);
}

int Ft980Driver::select_memory(SlotCode slot) {
    if (slot < SLOT_MEMORY_0 || slot >= SLOT_MEMORY_0 + MEMORY_CHANNELS) return RADIO_FAILED;
    if (in_vfo_mode() && select(SLOT_MEM) == RADIO_FAILED) return RADIO_FAILED;
    return cat_command(OPCODE_SELECT, static_cast<uint8_t>(slot - SLOT_MEMORY_0));
}

int Ft980Driver::set_clarifier(int op) {
    return toggle_to(op, clarifier_state, OPCODE_SELECT, SELECT_CLARIFIER);
}

int Ft980Driver::set_fsk_shift(int index) {
    if (index < 0 || index > 3) return RADIO_FAILED;
    return cat_command(OPCODE_FSK_SHIFT, FSK_SHIFT_CODES[index]);
}
