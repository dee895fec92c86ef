// The installation: the directory, the chosen model's program, TORVA.BAT that starts it with the
// chosen port, and the shell script `torva` that does the same on this system.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What failed: the file's name and the reason, the system's error text where it gave one.
struct InstallFailure {
    std::string name, reason;
};
using InstallResult = std::optional<InstallFailure>;  // empty when done

constexpr const char* INSTALL_BATCH_NAME = "TORVA.BAT";
constexpr const char* INSTALL_SCRIPT_NAME = "torva";

// The directory of this program's file, where the radio programs are built beside it.
std::filesystem::path install_source_dir();
// The program file of model radio.
std::string install_program_name(int radio);

// Reads the program of model radio from source_dir, makes the directory when create is set,
// copies the program into it keeping its permissions, then writes TORVA.BAT and `torva` for port.
// Stops at the first failure; a program that is not there writes nothing. Every file is written
// under a temporary name and then renamed, so a failure leaves what was there before and a link
// of that name is replaced, never followed.
InstallResult install_files(const std::filesystem::path& source_dir,
                            const std::filesystem::path& target, bool create, int radio, int port);
