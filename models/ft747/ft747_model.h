// The FT-747GX program's model as its main hands it to the shared application, and the pieces
// of it that the model's own files share.
#pragma once

#include "modelkit/row_layout.h"
#include "modelkit/status_panel.h"
#include "modelkit/two_vfo.h"
#include "shell/radio_model.h"

extern const RadioModel FT747_MODEL;

constexpr int FT747_TABLE_CHANNELS = 10;  // channels 0 to 9 of the radio's 20

extern const MenuItems FT747_MODE_MENU;  // "LSB" .. "FMN" by mode index

// Frames.
extern StatusPanel ft747_status_frame;
extern MemoryRowsPanel ft747_memory_rows;
extern ExMemRowPanel ft747_exmem_row;

// The radio as its push and status frame load use it.
extern const TwoVfoRadio FT747_RADIO;
