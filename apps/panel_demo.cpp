// A small tour of the panel library on a real terminal: a pull-down menu, a
// window with fields and a choice, and the not-implemented box.
#include <cstdio>
#include <cstdlib>

#include "panel/box.h"
#include "panel/clock.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/restore.h"
#include "platform/screen.h"
#include "platform/terminal_console.h"

namespace {

// An empty panel, run with PF_NOP before each round of the menu.
const Panel ROOT{};
Packet root_panel = packet_panel(1, 1, &ROOT);

char frequency[] = "14.310.00";
char comment[] = "Type here                     ";
// Counted from 0 as choice is in main, this starts on USB.
int mode = 1;
// Names are padded to three characters, and nullptr ends the list.
const char* const MODE_ITEMS[] = {"LSB", "USB", "CW ", "AM ", "FM ", nullptr};
const MenuItems MODES{MODE_ITEMS};

const FrameRecord EDIT_FRAME{2, 50, 9};
Packet edit_window = packet_window(1, 1, &EDIT_FRAME);
Packet edit_title = packet_label(3, 2, "Edit the fields; Esc twice to close.");
Packet freq_label = packet_label(3, 4, "Frequency");
Packet mode_label = packet_label(3, 5, "Mode");
Packet text_label = packet_label(3, 6, "Comment");
// The picture has "#" at the two places where the frequency text has its dots.
Packet freq_field = packet_field(P_FP, 14, 4, frequency, "..#...#..");
Packet mode_field = packet_menu(14, 5, &mode, &MODES);
Packet text_field = packet_field(P_USP, 14, 6, comment, nullptr);
Packet hint = packet_label(3, 8, "Up/Down/Enter move, Alt+letter picks");
// The window stands before the labels that lie inside it. The fields are listed apart in
// EDIT_FIELDS, and both lists end in nullptr.
Packet* const EDIT_SHOW[] = {&edit_window, &edit_title, &freq_label, &mode_label,
                             &text_label,  &hint,       nullptr};
Packet* const EDIT_FIELDS[] = {&freq_field, &mode_field, &text_field, nullptr};
const Panel EDIT_PANEL{.edit = EDIT_FIELDS, .show = EDIT_SHOW};
Packet edit_panel = packet_panel(15, 6, &EDIT_PANEL);

void edit_fields() {
    packet_do(&edit_panel, PF_SEDIT);
    packet_do(&edit_window, PF_SHOW);
}

// The order is tied to the numbers main compares choice with, so a new item means changing those
// tests as well.
const char* const MENU_ITEMS[] = {"Edit Fields", "Not Implemented", "Quit", nullptr};
const MenuItems MENU{MENU_ITEMS, "[DEMO]"};
int choice = 0;
Packet menu = packet_menu(6, 3, &choice, &MENU);

void draw_background() {
    screen_normal();
    screen_clear();
    screen_goto(6, 1);
    screen_write("Panel demo");
    screen_high();
    screen_goto(2, 2);
    // From column 2, 78 characters end at column 79, which leaves one column free on each side of
    // the 80 that the box below spans.
    for (int i = 0; i < 78; ++i) screen_putc(static_cast<char>(0xC4));
    screen_low();
    draw_box(1, 18, 80, 23, 1, 1);
    screen_goto(3, 19);
    screen_write("Esc twice in the menu or \"Quit\" ends the demo.");
}

}  // namespace

int main() {
    break_ignore_install();
    std::string error;
    auto terminal = TerminalConsole::open({}, error);
    if (!terminal) {
        // No console is set and no timer hook installed yet, so this path has neither to undo.
        std::fprintf(stderr, "panel_demo: %s\n", error.c_str());
        return 1;
    }
    // The console gets a plain pointer while terminal keeps the ownership. It must be set before
    // the first drawing call.
    console_set(terminal.get());
    timer_hook_install();
    draw_background();
    clock_enable();
    for (;;) {
        packet_do(&root_panel, PF_NOP);
        packet_do(&menu, PF_PULD);
        // Tested before choice, which may still hold the number from an earlier round.
        if (last_key == KEY_ABORT) break;
        // Any other key than Enter starts the round again without acting on choice.
        if (last_key != K_ENTER) continue;
        if (choice == 0) edit_fields();
        if (choice == 1) not_implemented_box();
        if (choice == 2) break;
    }
    // Teardown runs in reverse: the hook goes first, then the console pointer is cleared, and only
    // then is the terminal destroyed, so that the pointer is never left dangling.
    timer_hook_remove();
    console_set(nullptr);
    terminal.reset();
    return 0;
}
