// The steps the SnapShot and ExMem file commands share: the name dialog, then the file
// written from the program's text of it, or read and given to its loader. Failures show the
// file error box with the name field's text.
#pragma once

#include <string>
#include <string_view>

#include "memories/file_load.h"
#include "memories/snapshot_dialog.h"

void file_command_save(FileNameDialog& dialog, const char* field, std::string (*text)());
// True when the file was read and loaded in full.
bool file_command_load(FileNameDialog& dialog, const char* field,
                       FileLoad (*load)(std::string_view text));
