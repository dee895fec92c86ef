#include "panel/field_handlers.h"

#include <cstring>

#include "panel/field.h"
#include "panel/handlers.h"
#include "panel/packet.h"

namespace {

// Loads the current field into the edit buffer and mask; a P_USP gets the
// all-editable mask first.
void field_prepare() {
    Packet* p = current_packet;
    if (p->kind == P_USP) {
        std::memset(plain_mask, '.', EDIT_MAX);
        plain_mask[EDIT_MAX] = '\0';
        p->mask = plain_mask;
    }
    edit_load(p->text, p->mask);
}

}  // namespace

int field_show() {
    field_prepare();
    ScreenPos pos = packet_screen_pos();
    edit_draw(pos.col, pos.row);
    return 1;
}

int field_load() {
    field_prepare();
    return 1;
}

// A packet without text to write back (a label) cannot be edited.
int field_do_edit() {
    if (!current_packet->edit) return 0;
    field_prepare();
    ScreenPos pos = packet_screen_pos();
    return field_edit(field_fill(current_packet->kind), pos.col, pos.row);
}
