// The terminal the program runs on, from its take-over at start-up to the exit.
#pragma once

#include <string>

// Takes the terminal over and makes it the console; false with the reason in error.
bool shell_terminal_open(std::string& error);
// Shows the screen a last time, gives the terminal back and ends the program with code.
[[noreturn]] void shell_exit(int code);
