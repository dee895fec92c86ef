/*
 * Owns the terminal object, and keeps the console pointing at it only while it exists.
 */
#include "shell/terminal_session.h"

#include <cstdlib>
#include <memory>

#include "platform/terminal_console.h"

namespace {
std::unique_ptr<TerminalConsole> terminal;
}  // namespace

bool shell_terminal_open(std::string& error) {
    terminal = TerminalConsole::open({}, error);
    if (!terminal) return false;
    console_set(terminal.get());
    return true;
}

void shell_exit(int code) {
    console().present();
    // The console drops its pointer before the object behind it is destroyed.
    console_set(nullptr);
    terminal.reset();
    std::exit(code);
}
