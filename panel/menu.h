// Menus and choices: P_MCP shown in place, edited in place or pulled down.
#pragma once

#include "platform/keycodes.h"

struct MenuItems;

extern int saved_selection;

int menu_item_count(const MenuItems* menu);
int menu_width(const MenuItems* menu);
void menu_hot_key(KeyCode key);  // on current_packet
