// The console on a real terminal: the 80x25 cells shown through curses, keys
// read as raw bytes and decoded by KeyDecoder, time from the system clocks.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/screen.h"
#include "platform/term_style.h"

struct screen;  // curses SCREEN

struct TerminalOptions {
    FILE* in = stdin;
    FILE* out = stdout;          // everything written to the terminal goes here
    const char* term = nullptr;  // terminfo name; nullptr: $TERM
};

class TerminalConsole : public Console {
public:
    // Takes over the terminal; nullptr with a reason in error when it cannot.
    // Only one may be open at a time.
    static std::unique_ptr<TerminalConsole> open(const TerminalOptions& options,
                                                 std::string& error);
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    void present() override;
    KeyCode wait_key(int timeout_ms) override;
    bool key_waiting() override;
    int64_t now_ms() override;
    std::tm local_time() override;
    void sleep_ms(int ms) override;

    // The next present() repaints the whole terminal instead of the changes.
    void redraw();

private:
    TerminalConsole(const TerminalOptions& options, screen* scr);
    bool pump(int wait_ms);
    void read_input();
    void handle_signals();
    void resize();
    void show_too_small();
    void set_cursor(int state);
    void put_cell(int row, int col, const Cell& cell);

    int in_fd_, out_fd_;
    screen* screen_;
    KeyDecoder decoder_;
    TermStyle styles_[256];
    wchar_t glyphs_[256];
    Cell shown_[SCREEN_ROWS][SCREEN_COLS] = {};
    bool full_ = true;  // repaint everything at the next present
    bool fits_ = true;  // the terminal has room for the 80x25 screen
    int cursor_ = -1;   // cursor visibility last set, -1 unknown
};
