// The FT-757GX program's model as its main hands it to the shared application, and the pieces
// of it that the model's own files share.
#pragma once

#include <string>

#include "memories/snapshot_text.h"
#include "radio/frame_state.h"
#include "shell/radio_model.h"

extern const RadioModel FT757_MODEL;

constexpr int FT757_COMMENT_LENGTH = 60;

// What the push writes.
extern const PushModel FT757_PUSH;

// Files: a row is the frequency text and the 60-character comment, without a mode.
void ft757_row_write(std::string& file, const ExMemEntry& entry);
bool ft757_row_read(FileScan& file, ExMemEntry& entry);
