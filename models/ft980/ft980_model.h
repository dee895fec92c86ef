// The FT-980 program's model as its main hands it to the shared application, and the pieces of
// it that the model's own files share.
#pragma once

#include <string>

#include "memories/snapshot_text.h"
#include "modelkit/mode_rows.h"
#include "modelkit/row_layout.h"
#include "modelkit/status_panel.h"
#include "panel/packet.h"
#include "radio/frame_state.h"
#include "shell/radio_model.h"

extern const RadioModel FT980_MODEL;

// The FT-980's record layout.
constexpr int FREQ_TEXT_CHARS = MODE_ROW_FREQ_CHARS;
constexpr int COMMENT_LENGTH = MODE_ROW_COMMENT_LENGTH;
constexpr int MEMORY_TABLE_SIZE = 10;  // channels 0 to 9 of the radio's 16

extern const MenuItems MODE_MENU;  // "LSB" .. "FM" by mode code

// Frames.
// The FT-980's status frame values beside the shared ones.
struct Ft980FrameState {
    int fsk_shift_index;
    int split_slot;  // not shown; kept for the SnapShot file
};
extern Ft980FrameState ft980_frame_state;
extern StatusPanel status_frame;
extern MemoryRowsPanel memory_rows;
void model_status_refresh();
extern const PushModel FT980_PUSH;

// Files.
void snapshot_status_write(std::string& file);
bool snapshot_status_read(FileScan& file);
bool snapshot_header_accepted(const char* kind, const char* tag);

// Extended memories.
extern ExMemRowPanel exmem_row;
