// What the FT-980's push writes: memory channels, the two band VFOs, the settings.
#include "radio/push.h"

#include <cstring>
#include <string>

#include "modelkit/record_compare.h"
#include "models/ft980/ft980_driver.h"
#include "models/ft980/ft980_model.h"
#include "panel/convert.h"
#include "radio/frame_state.h"

namespace {

const StatusFrameState& s = status_frame_state;  // short: the steps below read it often

Ft980Driver& radio() {
    return ft980_driver();
}

const PushStep MEMORY_STEP{
    [](int k) { return "CH " + std::to_string(k); },
    [](int k) { return slot_record_differs(SLOT_MEMORY_0 + k, memory_table[k]); },
    [](int k) {
        radio().hook_before_write();
        radio().set_clarifier(0);
        if (radio().select_memory(SLOT_MEMORY_0 + k) == RADIO_FAILED) return RADIO_FAILED;
        return radio().set_freq_mode(memory_table[k].freq, memory_table[k].mode);
    },
    nullptr,
};

constexpr const char* BAND_ROW_NAMES[] = {"GEN", "HAM"};

// Both VFOs share one mode byte: only the VFO in use can show that it kept its row's mode.
const PushStep VFO_STEP{
    [](int b) { return std::string(BAND_ROW_NAMES[b]) + " VFO"; },
    [](int b) { return slot_record_differs(b == 0 ? SLOT_GEN_VFO : SLOT_HAM_VFO, s.band_rows[b]); },
    [](int b) {
        radio().hook_before_write();
        radio().select(b == 0 ? SLOT_GEN_VFO : SLOT_HAM_VFO);
        radio().set_clarifier(0);
        return radio().set_freq_mode(s.band_rows[b].freq, s.band_rows[b].mode);
    },
    [](int b) {
        const SlotCode slot = b == 0 ? SLOT_GEN_VFO : SLOT_HAM_VFO;
        return !slot_freq_differs(slot, s.band_rows[b].freq) &&
               (radio().current_vfo() != b || radio().mode(slot) == s.band_rows[b].mode);
    },
};

// In memory mode the status shows the memory's band, not the VFO chosen before it.
const PushStep BAND_STEP{
    [](int) -> std::string { return "band"; },
    [](int) { return radio().current_vfo() != (s.band_indicator & 1); },
    [](int) { return radio().select(s.band_indicator & 1 ? SLOT_HAM_VFO : SLOT_GEN_VFO); },
    [](int) {
        return radio().vfo_or_mem() == SLOT_MEM || radio().current_vfo() == (s.band_indicator & 1);
    },
};

// A channel above 9 stays where it is while the frame still shows the radio's own character.
const PushStep CHANNEL_STEP{
    [](int) -> std::string { return "channel"; },
    [](int) {
        const char radio_digit[] = {radio().channel_char(), '\0'};
        return std::strcmp(radio_digit, s.memory_digit) != 0 &&
               parse_decimal(s.memory_digit) != radio().current_memory() - SLOT_MEMORY_0;
    },
    [](int) { return radio().select_memory(SLOT_MEMORY_0 + parse_decimal(s.memory_digit)); },
    nullptr,
};

bool want_memory_mode() {
    return s.band_indicator >= 2;
}

const PushStep VFO_OR_MEM_STEP{
    [](int) -> std::string { return "VFO/MEM"; },
    [](int) { return want_memory_mode() != (radio().vfo_or_mem() == SLOT_MEM); },
    [](int) {
        if (want_memory_mode()) return radio().select(SLOT_MEM);
        radio().hook_before_write();
        return radio().select(SLOT_VFO);
    },
    nullptr,
};

SlotCode wanted_split() {
    if (s.split_index == 1) return SLOT_SPLIT_RXM;
    if (s.split_index == 2) return SLOT_SPLIT_RXV;
    return radio().vfo_or_mem();
}

const PushStep SPLIT_STEP{
    [](int) -> std::string { return "split"; },
    [](int) {
        const SlotCode split = radio().split_mode();
        if (s.split_index == 0) return split != SLOT_VFO && split != SLOT_MEM;
        return split != wanted_split();
    },
    [](int) { return radio().select(wanted_split()); },
    nullptr,
};

const PushStep CLARIFIER_STEP{
    [](int) -> std::string { return "clarifier"; },
    [](int) { return radio().clarifier_on() != s.clarifier_state; },
    [](int) {
        radio().hook_before_write();
        return radio().set_clarifier(s.clarifier_state);
    },
    nullptr,
};

// The frequency goes to the record on display: the clarifier record in VFO mode, the memory's
// clarifier frequency in MEM mode.
const PushStep CLARIFIER_FREQ_STEP{
    [](int) -> std::string { return "clarifier frequency"; },
    [](int) {
        return radio().clarifier_on() && slot_freq_differs(SLOT_CLARIFIER, s.clarifier_freq);
    },
    [](int) { return radio().set_freq_text(s.clarifier_freq); },
    [](int) { return !slot_freq_differs(SLOT_DISPLAY, s.clarifier_freq); },
};

// The order matters. Selecting a band leaves MEM mode and selecting a channel enters it, so
// VFO_OR_MEM_STEP follows both to set the mode wanted. The clarifier comes before its frequency,
// because the frequency step sees a difference only while the clarifier is on.
const PushStep* const SETTINGS_STEPS[] = {&BAND_STEP,  &CHANNEL_STEP,   &VFO_OR_MEM_STEP,
                                          &SPLIT_STEP, &CLARIFIER_STEP, &CLARIFIER_FREQ_STEP};

}  // namespace

// vfo_rows must match BAND_ROW_NAMES and the two band slots, since the row number indexes them
// directly.
const PushModel FT980_PUSH = {
    .memory = &MEMORY_STEP,
    .vfo = &VFO_STEP,
    .vfo_rows = 2,
    .settings = SETTINGS_STEPS,
};
