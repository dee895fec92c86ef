// What the radio model gives the shared application: its texts, mode names and menu entries,
// the tables of its radio frames, its start values and the frame load in its own form. The
// model library defines these names; the program is bound to one model when it is linked.
#pragma once

#include "panel/packet.h"

struct ModelTexts {
    const char* program_name;         // after "usage:" and in the title box
    const char* splash[4];            // title box lines, top to bottom
    const char* program_tag;          // written into and checked in file headers
    const char* repeater_item;        // second entry of the Radio menu (not implemented)
    const char* exmem_file_items[2];  // the ExMem File menu: load, save
};
extern const ModelTexts model_texts;

extern const char* const MODE_NAMES[];  // by mode index, ended by nullptr
extern const MenuItems MODE_MENU;       // the mode names as a choice

// The Update pull-down ("[Update]"): its items and, by selection, the command of each.
using ModelCommand = void (*)();
extern const MenuItems UPDATE_MENU;
extern const ModelCommand UPDATE_COMMANDS[];

// Columns of the separators between the status frame's settings, ended by 0.
extern const int STATUS_SEPARATOR_COLUMNS[];

// The Radio Status Frame's panel (screen positions), and the fields Step-Tune redraws after
// each step, ended by nullptr.
extern Packet status_panel;
extern Packet* const STATUS_STEP_FIELDS[];

// The Memory Channel Frame's panel (screen positions).
extern Packet memory_panel;

// Fills status_frame_state and memory_table with the start values, which stay while the
// program is offline. Called once at start-up before the first refresh.
void model_defaults_load();

// Fills status_frame_state from the radio image (the link is active).
void model_status_refresh();

// The band_rows entry of the VFO the radio uses now; -1 when the image names none.
int model_current_vfo_row();
