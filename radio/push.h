// The push: the PC-side frame values to the radio, only what differs, in the order memory
// channels, band VFO rows, settings. The radio's answers show whether it kept each write. A
// radio switched off and on comes back with its CAT off: it answers every command but acts on
// none. Such a radio has its CAT switched on and the push is done again; what the radio still
// did not keep is reported, never shown as done.
#pragma once

#include <span>
#include <string>

// One thing a push may write, by an argument (a memory table row, a band row, or none).
struct PushStep {
    std::string (*name)(int arg);  // as reported and shown while it is written
    bool (*differs)(int arg);      // the PC side differs from the radio's image
    int (*write)(int arg);         // RADIO_DONE: sent; RADIO_FAILED: rejected
    bool (*kept)(int arg);         // after a write, the radio holds it; nullptr: no longer differs
};

// What a model's push writes.
struct PushModel {
    const PushStep* memory;  // for each row of the memory table
    const PushStep* vfo;     // for each band row of the status frame
    int vfo_rows;
    std::span<const PushStep* const> settings;  // in their order
};

// The push, then the frames refreshed and redrawn.
int radio_update_from_image();
// The push alone, as a radio job (nested in the caller's, if any): the names of the writes the
// radio did not keep, joined by commas.
std::string radio_push_checked();
// After a push: the frames refreshed and redrawn, and what the radio did not keep reported.
void radio_push_shown(const std::string& refused);
// As radio_update_from_image, after the status frame's memory row is copied into the current
// channel's table entry, or that entry into the row.
int radio_update_after_status_edit();
int radio_update_after_memory_edit();
