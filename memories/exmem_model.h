// What a radio model gives the extended memories: its start entries and the content of the
// Extended Memory Frame. Installed at start-up.
#pragma once

#include "panel/packet.h"
#include "radio/frame_state.h"

struct ExMemModel {
    const ExMemEntry* greeting;     // entry 0 and the frame's view at start-up
    const ExMemEntry* empty_entry;  // entries 1 to 99 at start-up
    // The Extended Memory Frame's content at (1, 1): the "EM" label and the fields over
    // exmem_view (index digits, then the record's fields), with exmem_edit_hook as its key hook.
    Packet* panel;
};

const ExMemModel& exmem_model();
void exmem_model_install(const ExMemModel& model);
