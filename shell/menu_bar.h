// The menu bar on row 1 with its line on row 2, and the keys that pick one of its five menus.
#pragma once

#include <cstdint>

constexpr int MENU_BAR_COUNT = 5;  // Radio, Log, ExMem, Frames, Other

void menu_bar_draw();
// Redraws the bar and lets the user move and accept; *index is the accepted item.
void menu_bar_select(int16_t* index);
