// The FT-767GX program's model as its main hands it to the shared application, and the pieces
// of it that the model's own files share.
#pragma once

#include <string>

#include "memories/snapshot_text.h"
#include "modelkit/row_layout.h"
#include "radio/frame_state.h"
#include "radio/push.h"
#include "shell/radio_model.h"

extern const RadioModel FT767_MODEL;

constexpr int FT767_COMMENT_LENGTH = 50;
constexpr int FT767_TABLE_CHANNELS = 10;

extern const MenuItems FT767_MODE_MENU;  // "LSB" .. "FSK"
extern const MenuItems FT767_TONE_MENU;  // the tone table
extern const RowLayout FT767_ROW_LAYOUT;

// Frames.
// The FT-767GX's status frame values beside the shared ones: the tones of RX and TX.
struct Ft767FrameState {
    int rx_tone;
    int tx_tone;
};
extern Ft767FrameState ft767_frame_state;
extern Packet ft767_status_panel;
extern Packet* const FT767_STEP_FIELDS[];
extern const int FT767_SEPARATOR_COLUMNS[];
void ft767_status_refresh();
extern const PushModel FT767_PUSH;

// Files: rows of frequency text, mode, tone and 50 comment characters; the status block.
void ft767_row_write(std::string& file, const ExMemEntry& entry);
bool ft767_row_read(FileScan& file, ExMemEntry& entry);
void ft767_status_write(std::string& file);
bool ft767_status_read(FileScan& file);
