// FT-980 push operations: the PC-side frame values to the radio, only what differs.
#include <cstring>

#include "models/ft980/ft980_image.h"
#include "panel/convert.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"
#include "shell/frames.h"

namespace {

// The radio's record of a slot differs from a row in frequency text or mode.
bool record_differs(SlotCode slot, const char* freq, int mode) {
    char text[10];
    radio_get_freq_text(text, slot);
    return std::strncmp(text, freq, FREQ_TEXT_CHARS) != 0 || radio_get_mode(slot) != mode;
}

// The memory table entry of the radio's current channel; the table shows channels 0 to 9 only.
ExMemEntry* current_table_entry() {
    const int channel = radio_current_memory() - SLOT_MEMORY_0;
    return channel < MEMORY_TABLE_SIZE ? &memory_table[channel] : nullptr;
}

void write_channel(const StatusFrameState& s) {
    char radio_digit[2];
    radio_get_channel_text(radio_digit);
    // A channel above 9 stays where it is while the frame still shows the radio's own character.
    if (std::strcmp(radio_digit, s.memory_digit) == 0) return;
    const int channel = parse_decimal(s.memory_digit);
    if (channel != radio_current_memory() - SLOT_MEMORY_0)
        radio_select_memory(SLOT_MEMORY_0 + channel);
}

void write_vfo_or_mem(const StatusFrameState& s) {
    const bool want_mem = s.band_indicator >= 2;
    if (want_mem && radio_vfo_or_mem() != SLOT_MEM) {
        radio_select(SLOT_MEM);
    } else if (!want_mem && radio_vfo_or_mem() != SLOT_VFO) {
        radio_hook_before_write();
        radio_select(SLOT_VFO);
    }
}

void write_split(const StatusFrameState& s) {
    const SlotCode split = radio_split_mode();
    if (s.split_index == 0) {
        if (split != SLOT_VFO && split != SLOT_MEM) radio_select(radio_vfo_or_mem());
    } else {
        const SlotCode wanted = s.split_index == 1 ? SLOT_SPLIT_RXM : SLOT_SPLIT_RXV;
        if (split != wanted) radio_select(wanted);
    }
}

void write_clarifier(const StatusFrameState& s) {
    if (radio_clarifier_on() != s.clarifier_state) {
        radio_hook_before_write();
        radio_set_clarifier(s.clarifier_state);
    }
    if (!radio_clarifier_on()) return;
    char text[10];
    radio_get_freq_text(text, SLOT_CLARIFIER);
    if (std::strncmp(text, s.clarifier_freq, FREQ_TEXT_CHARS) != 0)
        radio_set_freq_text(s.clarifier_freq);
}

}  // namespace

int radio_write_vfos() {
    const SlotCode slots[] = {SLOT_GEN_VFO, SLOT_HAM_VFO};
    for (int b = 0; b < 2; ++b) {
        const ExMemEntry& row = status_frame_state.band_rows[b];
        if (!record_differs(slots[b], row.freq, row.mode)) continue;
        radio_hook_before_write();
        radio_select(slots[b]);
        radio_set_clarifier(0);
        radio_set_freq_mode(row.freq, row.mode);
    }
    return 0;
}

int radio_write_memories() {
    for (int k = 0; k < MEMORY_TABLE_SIZE; ++k) {
        const ExMemEntry& row = memory_table[k];
        if (!record_differs(SLOT_MEMORY_0 + k, row.freq, row.mode)) continue;
        radio_hook_before_write();
        radio_set_clarifier(0);
        radio_select_memory(SLOT_MEMORY_0 + k);
        radio_set_freq_mode(row.freq, row.mode);
    }
    return 0;
}

int radio_write_settings() {
    const StatusFrameState& s = status_frame_state;
    const int band = s.band_indicator & 1;
    if (radio_current_band() != band) radio_select(band ? SLOT_HAM_VFO : SLOT_GEN_VFO);
    write_channel(s);
    write_vfo_or_mem(s);
    write_split(s);
    write_clarifier(s);
    return 0;
}

int radio_update_from_image() {
    radio_write_memories();
    radio_write_vfos();
    radio_write_settings();
    refresh_from_image();
    redraw_frames();
    return 0;
}

int radio_update_after_status_edit() {
    if (ExMemEntry* entry = current_table_entry()) *entry = status_frame_state.memory_row;
    return radio_update_from_image();
}

int radio_update_after_memory_edit() {
    if (const ExMemEntry* entry = current_table_entry()) status_frame_state.memory_row = *entry;
    return radio_update_from_image();
}
