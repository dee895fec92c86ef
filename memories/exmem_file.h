// ExMem files: the 100 extended memories in a text file.
#pragma once

#include <string>
#include <string_view>

#include "memories/file_load.h"
#include "memories/snapshot_dialog.h"

// The name field of the ExMem file dialog, blank-padded; kept for the run, shared by both commands.
extern char exmem_file_name[FILE_NAME_LENGTH + 1];

// "Load ExMem File": asks for the name and replaces the list from the file; entry 0 becomes
// current and is shown.
void exmem_file_load();
// "Save ExMem File": asks for the name and writes the list as it is in memory.
void exmem_file_save();

// The bytes of an ExMem file of the present list.
std::string exmem_file_text();
// Reads an ExMem file's bytes into the list; nothing is stored unless the whole file was read.
FileLoad exmem_text_load(std::string_view text);

// True when an ExMem header may be loaded: the kind word is exactly "ExMems" and the tag sorts
// equal to or before this program's own.
bool exmem_header_accepted(const char* kind, const char* tag);
