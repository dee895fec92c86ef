/*
 * Takes the installer from its command line to its exit code. Arguments are dealt with while the
 * shell's screen is still in use; then the terminal becomes the console, the form is asked until a
 * destination is accepted, and the files are written. The form's answers travel in globals such as
 * install_host and install_port, not in return values. Once the terminal is open, each return
 * closes it first. The exit code is 0 when installed or left with Esc, 1 on a failure, 2 on
 * arguments.
 */
#include "installer/install_run.h"

#include <cstdio>
#include <memory>
#include <string>

#include "installer/check_target.h"
#include "installer/install_files.h"
#include "installer/install_form.h"
#include "installer/install_report.h"
#include "panel/keyboard.h"
#include "platform/console.h"
#include "platform/program_info.h"
#include "platform/restore.h"
#include "platform/screen.h"
#include "platform/terminal_console.h"

namespace {

std::unique_ptr<TerminalConsole> terminal;

// Clears the screen and gives the terminal back, so that what follows goes to the shell's screen.
void install_terminal_close() {
    screen_normal();
    screen_clear();
    console().present();
    // Unset before the reset, so that the console never refers to a destroyed terminal.
    console_set(nullptr);
    terminal.reset();
}

// The form and its questions until a destination is accepted: 1 it exists, 0 it is to be made,
// -1 the form was left with Esc.
int install_ask() {
    for (;;) {
        if (!install_form_edit()) return -1;
        if (!install_confirmed()) continue;
        int target = check_target_dir();
        if (target == -1) {
            // Holds the reason on the screen until a key is pressed; the form is then edited
            // again.
            read_key();
            screen_normal();
            continue;
        }
        install_working();
        if (target == 1) {
            // Yes or Esc goes back to the form; otherwise the existing directory is used and 1
            // returned.
            if (install_elsewhere_chosen()) continue;
            install_working();
        }
        return target;
    }
}

// The name the program was started by, without its directory.
std::string program_name(const char* argv0) {
    const std::string path = argv0 && *argv0 ? argv0 : "torva-install";
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

int install_run(int argc, char** argv, const InstallModels& models) {
    const std::string name = program_name(argc > 0 ? argv[0] : nullptr);
    const std::string usage =
        "usage: " + name + "\n"
        "Copies one of the radio programs into a directory of a drive and writes TORVA.BAT and\n"
        "the start script torva there, asking for the drive, directory, radio and port in a\n"
        "form in this terminal. A drive letter X stands for the directory in $TORVA_DRIVE_X.\n"
        "  -h, --help   this text;  --version  the version\n"
        "See torva(1).\n";
    program_info_switches(argc, argv, name.c_str(), usage.c_str());
    if (argc > 1) {
        std::fprintf(stderr, "%s: takes no arguments\n%s", name.c_str(), usage.c_str());
        return 2;
    }
    install_models_set(models);
    break_ignore_install();
    std::string error;
    terminal = TerminalConsole::open({}, error);
    if (!terminal) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
        return 1;
    }
    console_set(terminal.get());
    install_form_reset();

    const int target = install_ask();
    if (target == -1) {
        install_terminal_close();
        return 0;
    }
    // The result is kept until the terminal is closed, as a message printed earlier would land on
    // the form's screen.
    InstallResult failure =
        install_files(install_source_dir(), install_host, target == 0, install_radio, install_port);
    install_terminal_close();
    if (failure) {
        std::fprintf(stderr, "%s: %s\n", failure->name.c_str(), failure->reason.c_str());
        return 1;
    }
    install_report(stdout);
    return 0;
}
