// The FT-980 program's model as its main hands it to the shared application, and the pieces of
// it that the model's own files share.
#pragma once

#include <span>
#include <string>

#include "memories/snapshot_text.h"
#include "panel/packet.h"
#include "radio/frame_state.h"
#include "shell/radio_model.h"

extern const RadioModel FT980_MODEL;

// The FT-980's record layout.
constexpr int FREQ_TEXT_CHARS = 9;  // MM.KKK.HH
constexpr int COMMENT_LENGTH = 55;
constexpr int MEMORY_TABLE_SIZE = 10;  // channels 0 to 9 of the radio's 16

extern const MenuItems MODE_MENU;  // "LSB" .. "FM" by mode code

// Frames.
extern Packet status_panel;
extern Packet* const STATUS_STEP_FIELDS[];
extern Packet memory_panel;
extern const int STATUS_SEPARATOR_COLUMNS[];
void model_defaults_load();
void model_status_refresh();
int model_current_vfo_row();
extern const PushModel FT980_PUSH;

// Files.
bool file_freq_word_ok(const char* word);  // MM.KKK.HH
void file_row_write(std::string& file, const ExMemEntry& entry);
bool file_row_read(FileScan& file, ExMemEntry& entry);
std::span<ExMemEntry* const> snapshot_rows();
void snapshot_status_write(std::string& file);
bool snapshot_status_read(FileScan& file);
bool snapshot_header_accepted(const char* kind, const char* tag);

// Extended memories.
extern const ExMemEntry EXMEM_GREETING;
extern const ExMemEntry EXMEM_EMPTY_ENTRY;
extern Packet exmem_panel;
