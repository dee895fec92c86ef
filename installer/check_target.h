// The check of the destination typed into the form, with its messages on rows 24 and 25.
#pragma once

#include <filesystem>
#include <string>

extern std::string install_path;            // A:\TORVA, as the messages show it
extern std::filesystem::path install_host;  // the same directory on this machine

// 1 the directory exists, 0 it does not, -1 the destination is refused: its reason is on row 24
// and "Press a key to continue" in reverse video on row 25.
int check_target_dir();
