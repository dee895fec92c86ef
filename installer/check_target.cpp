/*
 * Resolves the drive and directory typed into the form and sorts the outcome into exists, absent
 * or refused. Both forms of the path go into globals that later steps read, so the check has to
 * run before anything that shows or uses them. On a refusal the status is turned into a message
 * and put on the screen; the wait for the key is left to the caller.
 */
#include "installer/check_target.h"

#include <cstdio>

#include "installer/install_form.h"
#include "installer/install_target.h"
#include "panel/error_box.h"
#include "platform/screen.h"

std::string install_path;
std::filesystem::path install_host;

namespace {

constexpr int MESSAGE_ROW = 24;
constexpr int PROMPT_ROW = 25;
constexpr uint8_t PROMPT_ATTR = 0x70;

std::string target_message(const Target& target) {
    const std::string variable = drive_variable(install_drive[0]);
    // One screen row plus the terminator: snprintf cuts a long path or variable name to fit.
    char text[SCREEN_COLS + 1];
    switch (target.status) {
        case TargetStatus::BAD_DRIVE:
            return "ERROR : BAD drive name";
        case TargetStatus::NO_DRIVE:
            std::snprintf(text, sizeof text, "ERROR : No directory for drive %.2s (set %s)",
                          install_drive, variable.c_str());
            return text;
        case TargetStatus::DRIVE_MISSING:
            std::snprintf(text, sizeof text, "ERROR : %s is not a directory", variable.c_str());
            return text;
        case TargetStatus::NOT_DIR:
            std::snprintf(text, sizeof text, "ERROR : Not a directory: %s", target.path.c_str());
            return text;
        default:
            return "ERROR : BAD TORVA directory name";
    }
}

// The reason stays on its row while the prompt below it waits for the key.
void target_refuse(const std::string& message) {
    screen_goto(1, MESSAGE_ROW);
    screen_clear_eol();
    print_centered({message.c_str()});
    screen_goto(1, PROMPT_ROW);
    screen_clear_eol();
    screen_set_attr(PROMPT_ATTR);
    print_centered({"Press a key to continue"});
}

}  // namespace

int check_target_dir() {
    const Target target = target_find(install_drive, install_dir);
    // Set before the status is looked at, so a refused destination also replaces the values of an
    // earlier check.
    install_path = target.path;
    install_host = target.host;
    switch (target.status) {
        case TargetStatus::EXISTS:
            return 1;
        case TargetStatus::ABSENT:
            return 0;
        default:
            target_refuse(target_message(target));
            return -1;
    }
}
