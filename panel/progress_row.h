// The bottom row as a progress line while the radio is kept busy: what is being done and how
// far it has got. The row's cells are saved at the first text and put back when the
// ProgressRow ends, also when a failure abandons the work.
#pragma once

#include "platform/screen.h"

class ProgressRow {
public:
    ProgressRow() = default;
    ~ProgressRow();
    ProgressRow(const ProgressRow&) = delete;
    ProgressRow& operator=(const ProgressRow&) = delete;

    // Replaces the row's text and shows the screen at once.
    void show(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The row as it was before the first progress text of those now shown, for a box that must
    // not stand above a progress text that no longer holds; each row still puts back its own
    // cells when it ends.
    static void clear_all();

private:
    bool saved_ = false;
    uint8_t cells_[SCREEN_COLS * 2];
};
