// Where the installer's destination is on this machine: a drive letter stands for the host
// directory named by the environment variable TORVA_DRIVE_<letter>, and the directory field is a
// DOS path below it, backslashes separating its parts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A DOS path split as DOS splits it: the drive ("X:"), the directory up to and with its last
// backslash, the name, and the extension from the name's last dot on.
struct DosPath {
    std::string drive, dir, name, ext;
};
DosPath dos_path_split(std::string_view text);

enum class TargetStatus {
    ABSENT,         // the directory can be created
    EXISTS,         // it is there already
    BAD_NAME,       // no backslash, or a path that leads out of the drive's directory
    BAD_DRIVE,      // the drive is not a letter
    NO_DRIVE,       // no TORVA_DRIVE_<letter> is set
    DRIVE_MISSING,  // TORVA_DRIVE_<letter> names no directory
    NOT_DIR,        // a file of that name is in the way
};

struct Target {
    TargetStatus status;
    // The drive, directory and name of the field, cut at the first blank: what the user is
    // shown, as A:\TORVA.
    std::string path;
    // The same directory on this machine, symbolic links resolved; set for ABSENT, EXISTS and
    // NOT_DIR.
    std::filesystem::path host;
};

// "TORVA_DRIVE_A" for 'A' or 'a'; empty for a character that is not a letter.
std::string drive_variable(char letter);

// The destination that the drive and directory fields name, never outside the drive's directory.
Target target_find(std::string_view drive, std::string_view dir);
