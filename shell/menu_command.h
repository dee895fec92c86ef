// What a menu item runs: a command without arguments, or one given a fixed argument (the
// Frames menu's open flag, Copy or Swap, AutoScan or ManualScan). Empty: not implemented.
#pragma once

struct MenuCommand {
    void (*plain)() = nullptr;
    void (*with_argument)(int) = nullptr;
    int argument = 0;

    constexpr MenuCommand() = default;
    constexpr MenuCommand(void (*fn)()) : plain(fn) {}
    constexpr MenuCommand(void (*fn)(int), int arg) : with_argument(fn), argument(arg) {}

    // Runs the command; an empty one shows the not-implemented box.
    void run() const;
};

constexpr MenuCommand NOT_IMPLEMENTED{};
