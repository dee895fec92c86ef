// Copy and Swap: one frequency record over another, or two exchanged, between the current VFO
// row, the current memory channel and the current extended memory; then sent to the radio.
#include "memories/copy_swap.h"

#include <utility>

#include "cat/radio_driver.h"
#include "frames/frames.h"
#include "memories/exmem_list.h"
#include "memories/exmem_list_ops.h"
#include "panel/box.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "radio/model.h"
#include "radio/push.h"

namespace {

int dialog_mode = 0;  // 0 copy, 1 swap
int copy_from_index = 0;
int copy_to_index = 0;

const FrameRecord WINDOW_FRAME{2, 10, 9};
Packet window = packet_window(1, 6, &WINDOW_FRAME);
const char* const TITLE_ITEMS[] = {"[ COPY ]", "[ SWAP ]", nullptr};
const MenuItems TITLE_MENU{TITLE_ITEMS};
Packet title = packet_menu(2, 6, &dialog_mode, &TITLE_MENU);
Packet* const SHOW[] = {&window, &title, nullptr};
const Panel PANEL{.show = SHOW};
Packet dialog_panel = packet_panel(1, 1, &PANEL);

const char* const FIRST_LABELS[] = {"From:", "Swap:", nullptr};
const char* const SECOND_LABELS[] = {"  To:", "With:", nullptr};
const char* const RECORD_ITEMS[] = {"VFO", "MEM", "ExM", nullptr};
const MenuItems FIRST_LABEL_MENU{FIRST_LABELS};
const MenuItems SECOND_LABEL_MENU{SECOND_LABELS};
const MenuItems RECORD_MENU{RECORD_ITEMS};
Packet first_label = packet_menu(2, 7, &dialog_mode, &FIRST_LABEL_MENU);
Packet from_choice = packet_menu(7, 7, &copy_from_index, &RECORD_MENU);
Packet second_label = packet_menu(2, 8, &dialog_mode, &SECOND_LABEL_MENU);
Packet to_choice = packet_menu(7, 8, &copy_to_index, &RECORD_MENU);
Packet second_line_blank = packet_label(2, 8, "        ");

// Copies or swaps the two chosen records; a kind without a current record moves nothing.
void records_move() {
    ExMemEntry* from = record_for_kind(copy_from_index);
    ExMemEntry* to = record_for_kind(copy_to_index);
    if (!from || !to) return;
    if (dialog_mode == 0)
        *to = *from;
    else
        std::swap(*to, *from);
    if (ExMemEntry* current = record_for_kind(RECORD_MEM)) status_frame_state.memory_row = *current;
    exmem_load_current();  // the frame's fields show the current entry again
}

// The second stage; true when the dialog is done.
bool second_stage() {
    packet_do(&second_label, PF_SHOW);
    packet_do(&to_choice, PF_EDIT);
    switch (last_key) {
        case K_ENTER:
            records_move();
            return true;
        case KEY_ABORT:
            return true;
        case K_ESC:
            packet_do(&second_line_blank, PF_SHOW);
            return false;
        default:
            return false;
    }
}

}  // namespace

ExMemEntry* record_for_kind(int kind) {
    switch (kind) {
        case RECORD_VFO: {
            const int row = radio_driver().current_vfo();
            return row == 0 || row == 1 ? &status_frame_state.band_rows[row] : nullptr;
        }
        case RECORD_MEM: {
            RadioDriver& radio = radio_driver();
            const int channel = radio.current_memory() - radio.slots.memory_0;
            return channel >= 0 && channel < frame_model().memory_count ? &memory_table[channel]
                                                                        : nullptr;
        }
        case RECORD_EXM:
            return exmem_index >= 0 && exmem_index < EXMEM_COUNT ? &exmem_list[exmem_index]
                                                                 : nullptr;
        default:
            return nullptr;
    }
}

void copy_swap_dialog(int mode) {
    WindowScope scope;  // closes the window when a link failure abandons the command
    dialog_mode = mode;
    packet_do(&dialog_panel, PF_SHOW);
    for (bool done = false; !done;) {
        packet_do(&first_label, PF_SHOW);
        packet_do(&from_choice, PF_EDIT);
        if (last_key == K_ESC || last_key == KEY_ABORT)
            done = true;
        else if (last_key == K_ENTER)
            done = second_stage();
    }
    packet_do(&window, PF_SHOW);
    radio_update_from_image();
    redraw_frames();
}
