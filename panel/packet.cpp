/*
 * Runs an action on a packet by looking up a handler in constant tables, first by action, then by
 * packet kind, and calling it without arguments. The handler finds its packet in current_packet,
 * which packet_do sets before the lookup. The origin, field index and field list are shared
 * globals as well, so a handler that runs further packets can change them for its caller. A
 * missing handler and one that returns 0 end the same way: an error line and a wait for a key.
 */
#include "panel/packet.h"

#include "panel/handlers.h"
#include "panel/keyboard.h"
#include "panel/panel_actions.h"
#include "platform/console.h"
#include "platform/screen.h"

// Not owned. packet_do overwrites it and does not put the old value back, so a handler that runs
// other packets must keep its own copy.
Packet* current_packet = nullptr;
uint8_t origin_col = 0, origin_row = 0;
int16_t field_index = 0;
Packet* const* field_list = nullptr;

namespace {

struct KindHandler {
    uint8_t kind;  // 0 ends a row
    KeyHandler handler;
};

struct ActionRow {
    uint8_t action;  // 0 ends the table
    const KindHandler* kinds;
};

// Gives kinds with nothing to prepare a successful PF_NOP; without an entry packet_do would report
// an error.
int done() { return 1; }

constexpr KindHandler SHOW_KINDS[] = {
    {P_WP, panel_show},  {P_MCP, menu_show},  {P_USP, field_show}, {P_RSP, field_show},
    {P_FP, field_show},  {P_NP, field_show},  {P_HP, field_show},  {P_TP, field_show},
    {P_BOX, box_show},   {P_WIN, SHOW_WIN},   {P_COLOR, color_show}, {0, nullptr}};
constexpr KindHandler EDIT_KINDS[] = {
    {P_WP, panel_edit},     {P_MCP, menu_choice_edit}, {P_USP, field_do_edit},
    {P_RSP, field_do_edit}, {P_FP, field_do_edit},     {P_NP, field_do_edit},
    {P_HP, field_do_edit},  {P_TP, field_do_edit},     {0, nullptr}};
constexpr KindHandler PULD_KINDS[] = {{P_MCP, PULD_MCP}, {0, nullptr}};
constexpr KindHandler NOP_KINDS[] = {
    {P_WP, panel_nop},  {P_MCP, menu_load}, {P_USP, field_load}, {P_RSP, field_load},
    {P_FP, field_load}, {P_NP, field_load}, {P_HP, field_load},  {P_TP, field_load},
    {P_BOX, done},      {P_WIN, done},      {P_COLOR, done},     {0, nullptr}};
constexpr KindHandler HSHOW_KINDS[] = {{P_WP, panel_hshow}, {0, nullptr}};
constexpr KindHandler DSHOW_KINDS[] = {{P_WP, panel_dshow}, {0, nullptr}};
constexpr KindHandler MSHOW_KINDS[] = {{P_WP, panel_mshow}, {0, nullptr}};
constexpr KindHandler MEDIT_KINDS[] = {{P_WP, panel_medit}, {0, nullptr}};
constexpr KindHandler SEDIT_KINDS[] = {{P_WP, panel_sedit}, {0, nullptr}};

constexpr ActionRow DISPATCH[] = {
    {PF_SHOW, SHOW_KINDS}, {PF_EDIT, EDIT_KINDS},   {PF_PULD, PULD_KINDS},
    {PF_NOP, NOP_KINDS},         {PF_HSHOW, HSHOW_KINDS}, {PF_DSHOW, DSHOW_KINDS},
    {PF_MSHOW, MSHOW_KINDS},     {PF_MEDIT, MEDIT_KINDS}, {PF_SEDIT, SEDIT_KINDS},
    {0, nullptr}};

struct CodeName {
    uint8_t code;
    const char* name;
};

constexpr CodeName KIND_NAMES[] = {
    {P_WP, "P_WP"}, {P_MCP, "P_MCP"}, {P_USP, "P_USP"}, {P_RSP, "P_RSP"},
    {P_FP, "P_FP"}, {P_NP, "P_NP"},   {P_HP, "P_HP"},   {P_TP, "P_TP"},
    {P_BOX, "P_BOX"}, {P_WIN, "P_WIN"}, {P_COLOR, "P_COLOR"}, {0, nullptr}};
constexpr CodeName ACTION_NAMES[] = {
    {PF_SHOW, "PF_SHOW"},   {PF_EDIT, "PF_EDIT"},   {PF_PULD, "PF_PULD"},
    {PF_NOP, "PF_NOP"},     {PF_HSHOW, "PF_HSHOW"}, {PF_DSHOW, "PF_DSHOW"},
    {PF_MSHOW, "PF_MSHOW"}, {PF_MEDIT, "PF_MEDIT"}, {PF_SEDIT, "PF_SEDIT"},
    {0, nullptr}};

const char* code_name(const CodeName* table, uint8_t code) {
    for (; table->name; ++table)
        if (table->code == code) return table->name;
    return "Unknown";
}

// Both loops stop at the null pointer in the last row, not at its 0 code. An action that lacks the
// kind gives nullptr: PF_PULD with P_WP finds PULD_KINDS, which holds just P_MCP.
KeyHandler dispatch_lookup(uint8_t action, uint8_t kind) {
    for (const ActionRow* row = DISPATCH; row->kinds; ++row) {
        if (row->action != action) continue;
        for (const KindHandler* k = row->kinds; k->handler; ++k)
            if (k->kind == kind) return k->handler;
        return nullptr;
    }
    return nullptr;
}

void packet_report(uint8_t kind, uint8_t action) {
    screen_goto(1, 25);
    screen_clear_eol();
    screen_printf("ERROR:Packet [%.2X, %.2X] = [%s, %s]", kind, action, code_name(KIND_NAMES, kind),
                  code_name(ACTION_NAMES, action));
    // A plain console read: no clock, last_key untouched.
    console().present();
    while (console().wait_key(-1) == KEY_NONE) {
    }
}

}  // namespace

int packet_do(Packet* p, uint8_t action) {
    current_packet = p;
    KeyHandler handler = dispatch_lookup(action, p->kind);
    // A failure inside a nested packet comes back here as 0, so each enclosing packet_do reports
    // it too and waits for its own key.
    if (handler && handler()) return 1;
    // Reports p and not current_packet, which the handler may have moved to another packet.
    packet_report(p->kind, action);
    return 0;
}

// A null table counts as empty, and the first row with the key wins. Key 0 cannot be bound because
// it ends the table.
KeyHandler key_lookup(const KeyBinding* table, KeyCode key) {
    for (; table && table->key != 0; ++table)
        if (table->key == key) return table->handler;
    return nullptr;
}

ScreenPos packet_screen_pos() {
    // Origin and packet positions both count from 1, hence the - 1: origin 10 and x 5 give column
    // 14. After packet_reset the origin is 0, so x 1 gives 0, which is raised to 1 below.
    int col = origin_col + current_packet->x - 1;
    int row = origin_row + current_packet->y - 1;
    return {col < 1 ? 1 : col, row < 1 ? 1 : row};
}

int color_show() {
    // Color packets in a list have no effect while highlighting is on, so they cannot undo its
    // colors. The result is still 1, so the list goes on.
    if (!highlight_on) {
        screen_set_fg(current_packet->x);
        screen_set_bg(current_packet->y);
    }
    return 1;
}

void packet_reset() {
    current_packet = nullptr;
    origin_col = origin_row = 0;
    field_index = 0;
    field_list = nullptr;
}
