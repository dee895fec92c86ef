#include "memories/exmem_frame.h"

#include "memories/exmem_list_ops.h"
#include "memories/exmem_model.h"
#include "panel/box.h"
#include "panel/convert.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/screen.h"
#include "frames/frames.h"
#include "panel/root_panel.h"
#include "radio/memory_frame.h"

namespace {

constexpr int FRAME_TOP = EXMEM_FRAME_TOP, FRAME_BOTTOM = 22;
constexpr int INDEX_FIELD = 0;  // the index digits come first in the panel's edit list

}  // namespace

void exmem_show() {
    exmem_load_current();
    cursor_hide();
    packet_do(exmem_model().panel, PF_SHOW);
    cursor_show();
}

void exmem_frame_show(int open) {
    cursor_hide();
    if (open == 1 && !frame_flags.exmem) {
        frame_flags.exmem = 1;
        screen_high();
        draw_box(1, FRAME_TOP, SCREEN_COLS, FRAME_BOTTOM, 1, 1);
        if (frame_flags.memory && memory_frame_bottom() == FRAME_TOP) {
            screen_goto(1, FRAME_TOP);
            junction_line();
        }
        screen_low();
    }
    packet_do(exmem_model().panel, PF_SHOW);
    packet_do(&root_panel, PF_NOP);
    cursor_show();
}

// The editor is left only with Esc twice or Ctrl+W; what the frame shows then is stored, so
// the list (and a file saved from it) holds what the user sees.
void exmem_edit() {
    exmem_store_current();
    packet_do(exmem_model().panel, PF_SHOW);
    packet_do(exmem_model().panel, PF_EDIT);
    packet_do(&root_panel, PF_NOP);
    exmem_store_current();
}

// The edit loop has already moved on for Up, Down and Enter; moving to another entry undoes
// that move, so the cursor stays in its field.
int exmem_edit_hook() {
    switch (last_key) {
        case K_ENTER:
            exmem_store_current();
            if (field_index == INDEX_FIELD + 1) {
                nav_prev_field();
                exmem_index = static_cast<int16_t>(parse_decimal(exmem_view.index_digits));
                exmem_show();
            }
            break;
        case K_UP:
            exmem_store_current();
            exmem_prev();
            nav_next_field();
            exmem_show();
            break;
        case K_DOWN:
            exmem_store_current();
            exmem_next();
            nav_prev_field();
            exmem_show();
            break;
        default:
            break;
    }
    return 0;
}

void exmem_clear_list() {
    const ExMemEntry current = exmem_list[exmem_index];
    const int16_t index = exmem_index;
    for (int n = 0; n <= EXMEM_LAST; ++n) {
        exmem_list[n] = current;
        exmem_index = static_cast<int16_t>(n);
        exmem_show();
    }
    exmem_index = index;
    exmem_show();
}
