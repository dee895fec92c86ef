// "Quit to DOS": the confirmation dialog and the shut-down.
#include "cat/serial_port.h"
#include "panel/clock.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/screen.h"
#include "shell/startup.h"
#include "shell/terminal_session.h"

namespace {

constexpr int CHOICE_YES = 1;

constexpr FrameRecord QUIT_FRAME{2, 44, 14};
Packet quit_window = packet_window(5, 2, &QUIT_FRAME);
Packet greeting[] = {
    packet_label(6, 3, "   Thank you for running TORVA, the"),
    packet_label(6, 4, "   CAT control program for your HF"),
    packet_label(6, 5, "   transceiver.  73 and good DX!"),
};
Packet question = packet_label(10, 8, "Exit TORVA...are you sure?");
Packet banner[] = {
    packet_label(6, 11, "   Torva Radio Software"),
    packet_label(6, 12, "   14 Antenna Lane"),
    packet_label(6, 13, "   Cedar Falls, Rivermark 40127"),
};

// The order gives the values of quit_choice: "No" is 0 and "Yes" is 1, so CHOICE_YES has to change
// along with this list.
const char* const CHOICE_ITEMS[] = {"No", "Yes", nullptr};
const MenuItems CHOICES{CHOICE_ITEMS};
int quit_choice = CHOICE_YES;
Packet quit_choice_field = packet_menu(37, 8, &quit_choice, &CHOICES);

// Tells Enter (1) from every other key (0); quit_dialog looks at the same last_key again once the
// edit is over.
int quit_key_hook() {
    return last_key == K_ENTER ? 1 : 0;
}

Packet* const QUIT_SHOW[] = {&quit_window, &greeting[0], &greeting[1], &greeting[2], &question,
                             &banner[0],   &banner[1],   &banner[2],   nullptr};
Packet* const QUIT_EDIT[] = {&quit_choice_field, nullptr};
const Panel QUIT_PANEL{.edit = QUIT_EDIT, .show = QUIT_SHOW, .hook = quit_key_hook};
Packet quit_panel = packet_panel(1, 1, &QUIT_PANEL);

constexpr int RULE_LENGTH = 38;

// Covers RULE_LENGTH cells from col on: from column 6 the last one drawn is column 43.
void draw_rule(int col, int row) {
    screen_goto(col, row);
    for (int i = 0; i < RULE_LENGTH; ++i) screen_putc(static_cast<char>(0xC4));
}

}  // namespace

bool quit_dialog() {
    // The choice outlives the dialog, so it is set back each time; otherwise an earlier "No" would
    // still be selected.
    quit_choice = CHOICE_YES;
    cursor_hide();
    packet_do(&quit_panel, PF_SHOW);
    // The rules come after the panel is shown, so that drawing the window cannot wipe them; rows 6
    // and 10 set the question apart from the greeting and the banner.
    draw_rule(6, 6);
    draw_rule(6, 10);
    cursor_show();
    packet_do(&quit_panel, PF_EDIT);
    packet_do(&quit_window, PF_SHOW);
    // "Yes" is selected from the start, so the choice alone proves nothing: leaving with another
    // key must not count as consent.
    return quit_choice == CHOICE_YES && last_key == K_ENTER;
}

void quit_to_dos() {
    if (!quit_dialog()) return;
    // The timer hook and the UART are put back while the program still runs, because shell_exit
    // does not return. The screen is cleared before that call, which presents it one last time.
    timer_hook_remove();
    serial_restore_uart(port_number);
    screen_normal();
    screen_clear();
    shell_exit(0);
}
