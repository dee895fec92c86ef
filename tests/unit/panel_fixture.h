// A headless screen and key script with the library state reset for each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "panel/box.h"
#include "panel/clock.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/headless.h"
#include "platform/screen.h"

// A scripted console that calls a probe before it hands out each key, so a test can look at the
// screen and the wire at the moment the program reads that key.
class ProbedConsole : public HeadlessConsole {
public:
    std::function<void()> probe;
    KeyCode wait_key(int timeout_ms) override {
        if (probe && keys_left() > 0) probe();
        return HeadlessConsole::wait_key(timeout_ms);
    }
};

// The whole screen, row by row.
inline std::vector<Cell> screen_cells() {
    std::vector<Cell> cells;
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        for (int col = 1; col <= SCREEN_COLS; ++col) cells.push_back(screen_cell(col, row));
    return cells;
}

// The text of `len` cells from (col, row).
inline std::string screen_text(int col, int row, int len) {
    return screen_row_text(row).substr(col - 1, len);
}

// Every cell a different character and attribute, so a misplaced restore shows.
inline void screen_fill_pattern() {
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        for (int col = 1; col <= SCREEN_COLS; ++col) {
            screen_set_attr(static_cast<uint8_t>((col * 7 + row * 13) & 0x7F));
            screen_goto(col, row);
            screen_putc(static_cast<char>('!' + (col + row * 3) % 90));
        }
    screen_normal();
}

// A blank screen and the library state of a fresh start, keys from `con`.
inline void screen_state_reset(HeadlessConsole& con) {
    console_set(&con);
    windows_close_to(0);
    screen_reset();
    keyboard_reset();
    packet_reset();
    timer_hook_remove();
}

class PanelTest : public ::testing::Test {
protected:
    HeadlessConsole con;

    void SetUp() override { screen_state_reset(con); }
    void TearDown() override {
        windows_close_to(0);
        console_set(nullptr);
    }
};
