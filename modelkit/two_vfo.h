// A radio with VFO-A and VFO-B, a memory mode, split and clarifier switches, as its model's push
// and status frame load use it: its slot codes and operations (0 done, -1 failed).
#pragma once

#include "cat/radio_driver.h"

struct TwoVfoRadio {
    SlotCode memory_0;   // the first memory channel's slot; VFO-A is 0, VFO-B 1
    SlotCode vfo;        // the VFO in use
    SlotCode mem;        // the current memory channel
    SlotCode operating;  // what the receiver is tuned to
    SlotCode clarifier;  // the clarifier's frequency
    int (*get_freq_text)(char* out, SlotCode slot);
    int (*get_mode)(SlotCode slot);
    int (*current_vfo)();  // 0 VFO-A, 1 VFO-B
    SlotCode (*vfo_or_mem)();
    SlotCode (*current_memory)();
    int (*split_on)();
    int (*clarifier_on)();
    int (*coverage)();  // 0 Ham, 1 Gen
    int (*hook_before_write)();
    int (*select)(SlotCode slot);
    int (*select_memory)(SlotCode slot);
    int (*set_split)(int op);
    int (*set_clarifier)(int op);
    int (*set_coverage)(int value);  // nullptr: the program does not set it
    bool coverage_in_series;         // the coverage command goes inside a command series
    int (*set_freq_text)(const char* text);
    int (*set_row)(const char* text, int mode, int tone);  // a row's frequency, mode and tone
};
