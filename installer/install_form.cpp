/*
 * Runs the installer's dialogue on one screen: a form for drive, directory, model and port, then
 * yes/no questions and a working notice below it. The packets are bound to global variables, which
 * hold the answers for the rest of the installer. install_form_reset comes first, since it also
 * supplies the model names; install_elsewhere_chosen needs the path that check_target_dir has
 * stored.
 */
#include "installer/install_form.h"

#include <cstring>

#include "installer/check_target.h"
#include "installer/install_models.h"
#include "panel/keyboard.h"
#include "panel/root_panel.h"
#include "platform/console.h"
#include "platform/screen.h"

char install_drive[3];
char install_dir[INSTALL_DIR_LEN + 1];
int install_radio;
int install_port;
int install_correct;
int install_elsewhere;

namespace {

constexpr int NO = 0, YES = 1;
constexpr int QUESTION_ROW = 15;

MenuItems model_items;  // the names install_models gives
const MenuItems PORT_ITEMS{PORT_NAMES};
const char* const YES_NO_NAMES[] = {"No", "Yes", nullptr};
const MenuItems YES_NO_ITEMS{YES_NO_NAMES};

Packet drive_label = packet_label(1, 10, "    Destination Drive:");
Packet dir_label = packet_label(1, 11, "Destination Directory:");
Packet radio_label = packet_label(1, 12, "        Primary Radio:");
Packet port_label = packet_label(1, 13, "     Primary COM port:");
Packet drive_field = packet_field(P_RSP, 24, 10, install_drive, ".#");
Packet dir_field = packet_field(P_USP, 24, 11, install_dir, nullptr);
Packet radio_field = packet_menu(24, 12, &install_radio, &model_items);
Packet port_field = packet_menu(24, 13, &install_port, &PORT_ITEMS);

Packet* const FORM_SHOW[] = {&drive_label, &dir_label, &radio_label, &port_label, nullptr};
Packet* const FORM_EDIT[] = {&drive_field, &dir_field, &radio_field, &port_field, nullptr};
const Panel FORM_PANEL{.edit = FORM_EDIT, .show = FORM_SHOW, .hook = form_done_hook};

Packet correct_label = packet_label(1, QUESTION_ROW, "      Is this correct?");
Packet correct_choice = packet_menu(24, QUESTION_ROW, &install_correct, &YES_NO_ITEMS);
// The question is 50 characters long from column 1, so column 52 leaves one blank before the
// choice.
Packet elsewhere_choice = packet_menu(52, QUESTION_ROW + 1, &install_elsewhere, &YES_NO_ITEMS);

// A form or choice left with Esc or Esc Esc was cancelled, whatever it shows.
bool ended_by_esc() {
    return last_key == K_ESC || last_key == KEY_ABORT;
}

}  // namespace

Packet install_form = packet_panel(1, 1, &FORM_PANEL);

void install_form_reset() {
    // Copies three bytes, the terminator included.
    std::memcpy(install_drive, "A:", sizeof install_drive);
    // Blanks pad the field to its full length; the six bytes of \TORVA then overwrite the first
    // ones.
    std::memset(install_dir, ' ', INSTALL_DIR_LEN);
    std::memcpy(install_dir, "\\TORVA", 6);
    install_dir[INSTALL_DIR_LEN] = '\0';
    model_items.items = install_models().names;
    install_radio = install_models().first;
    install_port = 0;
    install_correct = NO;
    install_elsewhere = YES;
}

// The key alone is not enough: Enter with field_index 2 gives 0, with field_index 0 it gives 1.
int form_done_hook() {
    return last_key == K_ENTER && field_index == 0 ? 1 : 0;
}

bool install_form_edit() {
    screen_clear();
    screen_write("This program will install TORVA on the specified drive and directory.\r\n\r\n");
    packet_do(&install_form, PF_SEDIT);
    return !ended_by_esc();
}

// The answer of an earlier call stays in install_correct until the reset, so Esc has to be tested
// apart from the value.
bool install_confirmed() {
    packet_do(&root_panel, PF_NOP);
    packet_do(&correct_label, PF_SHOW);
    packet_do(&correct_choice, PF_EDIT);
    return !ended_by_esc() && install_correct == YES;
}

// Esc counts as Yes here, so going ahead in the existing directory takes an explicit No.
bool install_elsewhere_chosen() {
    screen_goto(1, QUESTION_ROW);
    screen_clear_eol();
    screen_printf("The directory '%s' already exists.\r\n", install_path.c_str());
    screen_write("Do you want to install TORVA in another directory?");
    packet_do(&root_panel, PF_NOP);
    packet_do(&elsewhere_choice, PF_EDIT);
    return ended_by_esc() || install_elsewhere == YES;
}

void install_working() {
    // The window keeps the clear to the rows from the question down, so the form above stays
    // visible.
    screen_window(1, QUESTION_ROW, SCREEN_COLS, SCREEN_ROWS);
    screen_clear();
    screen_window(1, 1, SCREEN_COLS, SCREEN_ROWS);
    screen_goto(1, QUESTION_ROW);
    screen_write("Working...\r\n");
    console().present();
}
