// Putting the terminal and the serial port back the way they were, however the
// program ends: normal exit, a termination signal or a crash.
#pragma once

// Adds a function run once at exit, after the ones added later. The functions
// also run from the handlers of SIGTERM, SIGHUP and the fatal signals (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT), so they must be async-signal-safe: write(2),
// tcsetattr and the like. After them the signal takes its default action.
void restore_on_exit_add(void (*fn)());

// While one lives, SIGTERM and SIGHUP only ask the program to end: work that must not be cut
// in the middle (a store sequence on the radio) finishes first. When the last one ends, an
// asked end happens as the signal would have made it.
class ExitDeferral {
public:
    ExitDeferral();
    ~ExitDeferral();
    ExitDeferral(const ExitDeferral&) = delete;
    ExitDeferral& operator=(const ExitDeferral&) = delete;
};

// Ctrl-C, Ctrl-Break, Ctrl-\ and Ctrl-Z never stop the program: SIGINT, SIGQUIT
// and SIGTSTP are ignored (in raw mode the terminal sends them as keys anyway).
void break_ignore_install();
