// SnapShot files: the PC-side radio set-up of the status and memory frames in a text file.
#pragma once

#include <string>
#include <string_view>

#include "memories/file_load.h"
#include "memories/snapshot_dialog.h"

// The name field of the SnapShot dialog, blank-padded; kept for the run, shared by both commands.
extern char snapshot_file_name[FILE_NAME_LENGTH + 1];

// "Load a SnapShot Image": asks for the name, reads the file into the frames and sends the result
// to the radio as "Image -> Radio Update" does.
void snapshot_load();
// "Save a SnapShot Image": asks for the name and writes the frames' values to the file.
void snapshot_save();

// The bytes of a SnapShot of the present values.
std::string snapshot_file_text();
// Reads a SnapShot's bytes into the frame values; nothing is stored unless the whole file was
// read.
FileLoad snapshot_text_load(std::string_view text);
