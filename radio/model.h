// What a radio model gives the radio frames: its mode names, the tables of its frames, its start
// values and the frame load in its own form. Installed at start-up, before anything is shown.
#pragma once

#include "panel/packet.h"
#include "radio/push.h"

struct FrameModel {
    const MenuItems* mode_menu;  // the mode names as a choice, by mode index
    int memory_count;            // rows of the memory table and frame, at most 10
    int first_channel;           // the number the frames give the table's first channel
    int comment_length;          // characters of a row's comment, at most 60
    // The frames load from the driver's record also while the link is offline (a radio that
    // never answers is known only by the record its driver keeps).
    bool loads_offline;
    // The frames are loaded from the radio at start-up; false where the driver's record of the
    // radio holds nothing yet, and the frames keep their start values.
    bool loads_at_start = true;
    // A refresh of the Memory Channel Frame leaves the QuickLog frame where it holds the area
    // they share; the frame takes the area back only when it is opened.
    bool memory_frame_yields;
    // Columns of the separators between the status frame's settings, ended by 0.
    const int* status_separator_columns;
    // The Radio Status Frame's panel (screen positions), and the fields Step-Tune redraws after
    // each step, ended by nullptr.
    Packet* status_panel;
    Packet* const* status_step_fields;
    Packet* memory_panel;  // the Memory Channel Frame's panel (screen positions)
    // Fills status_frame_state and memory_table with the start values, which stay while the
    // program is offline. Called once at start-up before the first refresh.
    void (*defaults_load)();
    // Fills status_frame_state from the radio image (the link is active).
    void (*status_refresh)();
    const PushModel* push;  // what the push writes
};

const FrameModel& frame_model();
void frame_model_install(const FrameModel& model);
