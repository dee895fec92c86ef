// The extended memories: the list's start values, the frame's editable copy of the current
// entry, and moving through the list over empty and link entries.
#pragma once

#include "memories/exmem_list.h"
#include "radio/frame_state.h"

constexpr int EXMEM_LAST = EXMEM_COUNT - 1;
constexpr char EXMEM_EMPTY_MARK = '~';  // a comment beginning with it: the entry is empty
constexpr char EXMEM_LINK_MARK = '^';   // followed by a number n: scanning goes on at entry n

// The frame's editable copy of the current entry. The panel edits it; it reaches the list only
// through exmem_store_current.
struct ExMemView {
    char index_digits[3];  // "00".."99"
    ExMemEntry entry;
};
extern ExMemView exmem_view;

// Start-up: entry 0 and the view hold the model's greeting entry, entries 1 to 99 are empty;
// entry 0 is current.
void exmem_init();

// The current entry := the view's record.
void exmem_store_current();
// The view := the current entry and its index.
void exmem_load_current();
// One entry back or on, wrapping between 0 and 99; the view follows.
void exmem_prev();
void exmem_next();
// Loads the current entry into the view; true when its comment marks it empty.
bool exmem_is_empty();
// When the current list entry is a link to an entry 0..99, makes that entry current (without
// loading the view) and returns true; otherwise changes nothing.
bool exmem_follow_link();
// The current entry's link, or else the nearest non-empty entry back or on (after a full
// circle the current entry itself), becomes current with the view loaded. False when every
// entry is empty: the current entry stays.
bool exmem_prev_used();
bool exmem_next_used();
