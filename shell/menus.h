// The pull-down menus of the menu bar and their sub-menus, and the loop that runs each of them.
#pragma once

#include <cstdint>
#include <span>

#include "panel/packet.h"
#include "shell/menu_bar.h"
#include "shell/menu_command.h"

// Pulls the menu down until Esc or the double Esc; Enter runs the selected item's command and
// the menu is shown again. An arming loop (the Radio menu) is where a return to the menu lands
// for the commands run from it: it starts its pass again, with the windows those commands had
// left open closed.
void run_pulldown(Packet* menu, std::span<const MenuCommand> commands, bool arming = false);

void radio_menu();
void log_menu();
void exmem_menu();
void frames_menu();
void other_menu();
void snapshot_menu();
void update_menu();
void exmem_file_menu();

using MenuHandler = void (*)();
// Indexed like the menu bar's items.
extern const MenuHandler menu_handlers[MENU_BAR_COUNT];

// One pass of the main menu loop: arms the return point, lets the user pick a menu-bar item
// and runs its handler from handlers; a return to the menu ends the pass.
void menu_loop_pass(int16_t* index, const MenuHandler* handlers = menu_handlers);

// Puts the drawing state back after an abandoned command: cursor shown, no highlight, the
// normal attribute, the whole screen as text window, the origin at (1,1).
void menu_return_recover();
