/*
 * Shows and edits panels by walking their null-ended packet lists and handing each packet to
 * packet_do, so a panel within a list is handled by recursion. Showing stops at the first packet
 * that fails. Editing runs one field, lets last_key choose a navigation function that moves
 * field_index, then calls the panel's hook. Nested packets overwrite current_packet, so functions
 * that go on afterwards keep the panel in a local variable.
 */
#include "panel/panel_actions.h"

#include <cstdlib>

#include "panel/keyboard.h"
#include "panel/packet.h"

namespace {

// Replaces the origin instead of adding to it, so a nested panel's position is a screen position.
// It stays in force until another panel sets it.
void origin_from(const Packet* panel) {
    origin_col = panel->x;
    origin_row = panel->y;
}

int show_each(Packet* const* list) {
    for (; list && *list; ++list)
        if (!packet_do(*list, PF_SHOW)) return 0;
    return 1;
}

int list_length(Packet* const* list) {
    int n = 0;
    while (list && list[n]) ++n;
    return n;
}

// Shows one list of the current panel; the panel is the current packet again afterwards.
int show_list(Packet* const* Panel::*list) {
    Packet* panel = current_packet;
    origin_from(panel);
    int result = show_each(panel->panel->*list);
    current_packet = panel;
    return result;
}

// The 1 ends the loop in panel_edit; the navigation functions that move between fields return 0 to
// keep it running.
int leave_loop() { return 1; }

int nav_first_field() {
    field_index = 0;
    return 0;
}

// The nearest field on the same row in the direction sign (+1 right, -1 left).
int nav_same_row(int sign) {
    const Packet* here = field_list[field_index];
    int best = -1, best_dx = 0;
    for (int i = 0; field_list[i]; ++i) {
        if (i == field_index || field_list[i]->y != here->y) continue;
        // The sign makes distances in the wanted direction positive: from x 10 to a field at x 4,
        // going left, (4 - 10) * -1 = 6.
        int dx = (field_list[i]->x - here->x) * sign;
        if (dx > 0 && (best < 0 || dx < best_dx)) {
            best = i;
            best_dx = dx;
        }
    }
    // With no field in that direction the current one stays.
    if (best >= 0) field_index = static_cast<int16_t>(best);
    return 0;
}

int nav_right_field() { return nav_same_row(+1); }
int nav_left_field() { return nav_same_row(-1); }

// The nearest field on the nearest row above (sign +1) or below (sign -1); on a row
// tie a field straight above or below wins, then the nearest one on the left, then
// the nearest on the right.
int nav_vertical(int sign) {
    const Packet* here = field_list[field_index];
    int best = -1, best_dy = 255, best_dx = 255;
    for (int i = 0; field_list[i]; ++i) {
        if (i == field_index) continue;
        // Positive just for rows on the wanted side: from y 10 to y 7 is 3 going up and -3 going
        // down. The current row gives 0 and is skipped too.
        int dy = (here->y - field_list[i]->y) * sign;
        int dx = here->x - field_list[i]->x;
        if (dy <= 0) continue;
        bool take;
        if (dy < best_dy)
            take = true;
        else if (dy > best_dy)
            take = false;
        else if (dx == 0)
            take = true;
        else if (best_dx == 0)
            take = false;
        else if (dx > 0)
            take = true;
        else
            take = std::abs(dx) < std::abs(best_dx);
        if (take) {
            best = i;
            best_dy = dy;
            best_dx = dx;
        }
    }
    if (best >= 0) field_index = static_cast<int16_t>(best);
    return 0;
}

int nav_field_above() { return nav_vertical(+1); }
int nav_field_below() { return nav_vertical(-1); }

constexpr KeyBinding NAVIGATION[] = {
    {K_UP, nav_prev_field},         {K_DOWN, nav_next_field},       {K_ENTER, nav_next_field},
    {KEY_ABORT, leave_loop},        {K_CTRL_RIGHT, nav_right_field}, {K_CTRL_LEFT, nav_left_field},
    {K_PGUP, nav_field_above},      {K_PGDN, nav_field_below},      {K_HOME, nav_first_field},
    {0, nullptr}};

// Stands in for a missing hook, so the edit loop can call one without a null test; 0 keeps the
// loop going.
int hook_none() { return 0; }

}  // namespace

int nav_prev_field() {
    // Wraps from the first field to the last: in a list of four, 0 becomes 3.
    field_index = static_cast<int16_t>(field_index > 0 ? field_index - 1
                                                       : list_length(field_list) - 1);
    return 0;
}

int nav_next_field() {
    int next = field_index + 1;
    // Reading one past the current field stays within the list, since its nullptr end comes after
    // the last field; reaching it wraps to 0.
    field_index = static_cast<int16_t>(field_list[next] ? next : 0);
    return 0;
}

int panel_nop() {
    origin_from(current_packet);
    return 1;
}

int panel_hshow() { return show_list(&Panel::show); }
int panel_dshow() { return show_list(&Panel::edit); }

int panel_show() {
    Packet* panel = current_packet;
    // The show list goes first, so fields are drawn over boxes and labels that they overlap.
    if (!panel_hshow()) return 0;
    current_packet = panel;
    return panel_dshow();
}

int panel_mshow() {
    highlight_begin();
    // The result is held back so that highlighting ends even when the list fails.
    int result = panel_hshow();
    highlight_end();
    return result;
}

// Does not set the origin: fields use the one in force, such as panel_show or panel_nop leaves.
int panel_edit() {
    Packet* panel = current_packet;
    const Panel* lists = panel->panel;
    KeyHook hook = lists->hook ? lists->hook : hook_none;
    // Without an index of its own the panel uses field_index itself, and the store after the loop
    // changes nothing.
    int16_t* index = lists->index ? lists->index : &field_index;
    Packet* const* edit = lists->edit;
    int count = list_length(edit);
    // An empty or null edit list counts as success, and leaving here keeps the loop from reading
    // through a null list.
    if (count == 0) return 1;
    field_index = lists->index ? *index : 0;
    if (field_index < 0 || field_index >= count) field_index = 0;  // a stale index
    field_list = edit;
    while (edit[field_index]) {
        if (!packet_do(edit[field_index], PF_EDIT)) return 0;
        field_list = edit;  // a nested panel may have taken it
        KeyHandler nav = key_lookup(NAVIGATION, last_key);
        // Navigation comes before the hook, so the hook sees the newly chosen field_index.
        // KEY_ABORT leaves without calling it.
        if (nav && nav()) break;
        if (hook()) break;
        // The hook may have edited another panel and left its list here.
        field_list = edit;
    }
    *index = field_index;
    current_packet = panel;
    return 1;
}

int panel_sedit() {
    Packet* panel = current_packet;
    if (!panel_show()) return 0;
    current_packet = panel;
    return panel_edit();
}

int panel_medit() {
    Packet* panel = current_packet;
    if (!panel_show()) return 0;
    current_packet = panel;
    // Repeats the labels in highlight over the normal display; the last panel_hshow returns them
    // to normal after editing.
    if (!panel_mshow()) return 0;
    current_packet = panel;
    if (!panel_edit()) return 0;
    current_packet = panel;
    return panel_hshow();
}
