// The application shell on a headless screen: the state of a fresh start, offline, and the
// screen recorded at every key the program reads.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "platform/screen.h"
#include "panel/error_box.h"
#include "tests/models/ft980/screen_fixture.h"

using Screen = std::vector<Cell>;


// The text of a row of a recorded screen.
inline std::string screen_row(const Screen& s, int row) {
    std::string text;
    for (int col = 1; col <= SCREEN_COLS; ++col)
        text += static_cast<char>(s[(row - 1) * SCREEN_COLS + col - 1].ch);
    return text;
}

inline bool screen_has(const Screen& s, const std::string& text) {
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        if (screen_row(s, row).find(text) != std::string::npos) return true;
    return false;
}


class ShellTest : public testing::Test {
protected:
    ProbedConsole con;
    std::vector<Screen> at_key;  // the screen whenever the program read a key

    void SetUp() override {
        screen_state_reset(con);
        app_state_reset();
        cat_link_active = 0;
        menu_return_armed = 0;
        con.probe = [this] { at_key.push_back(screen_cells()); };
    }
    void TearDown() override {
        windows_close_to(0);
        console_set(nullptr);
        cat_set_failure_report(nullptr);
        menu_return_armed = 0;
        cat_link_active = 1;
    }

    // The first screen recorded at a key read that shows text; fails the test if none does.
    const Screen& first_showing(const std::string& text) {
        for (const Screen& s : at_key)
            if (screen_has(s, text)) return s;
        ADD_FAILURE() << "no screen showed " << text;
        static const Screen none(SCREEN_ROWS * SCREEN_COLS, Cell{' ', 0});
        return none;
    }
    // The index of that screen in at_key, or -1.
    int index_showing(const std::string& text) const {
        for (size_t i = 0; i < at_key.size(); ++i)
            if (screen_has(at_key[i], text)) return static_cast<int>(i);
        return -1;
    }
};
