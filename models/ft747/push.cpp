// What the FT-747GX's push writes: memory channels, the two VFOs, the settings. A write goes
// only where the radio can take it (split and clarifier only in VFO mode); one it cannot take
// is refused, so the frames show the radio's own value afterwards.
#include <cstring>
#include <string>

#include "modelkit/record_compare.h"
#include "modelkit/status_link.h"
#include "models/ft747/ft747_image.h"
#include "models/ft747/ft747_model.h"
#include "radio/frame_state.h"

namespace {

const StatusFrameState& s = status_frame_state;  // short: the steps below read it often

// Operations give -1 for what the radio cannot take; a link failure does not come back.
int done(int result) {
    return result == -1 ? RADIO_FAILED : RADIO_DONE;
}

bool in_vfo_mode() {
    return ft747_vfo_or_mem() == FT747_SLOT_VFO;
}

const PushStep MEMORY_STEP{
    [](int k) { return "CH " + std::to_string(k); },
    [](int k) { return slot_record_differs(FT747_SLOT_MEMORY_0 + k, memory_table[k]); },
    [](int k) {
        series_hook_before_write();
        ft747_set_clarifier(0);
        if (ft747_select_memory(FT747_SLOT_MEMORY_0 + k) == -1) return RADIO_FAILED;
        return done(ft747_set_freq_mode(memory_table[k].freq, memory_table[k].mode));
    },
    nullptr,
};

constexpr const char* VFO_ROW_NAMES[] = {"VFO-A", "VFO-B"};

// The clarifier goes off first: while it is on the radio would stay on the other VFO.
const PushStep VFO_STEP{
    [](int v) { return std::string(VFO_ROW_NAMES[v]); },
    [](int v) { return slot_record_differs(v, s.band_rows[v]); },
    [](int v) {
        series_hook_before_write();
        ft747_set_clarifier(0);
        if (ft747_select(v) == -1) return RADIO_FAILED;
        return done(ft747_set_freq_mode(s.band_rows[v].freq, s.band_rows[v].mode));
    },
    nullptr,
};

const PushStep SELECTOR_STEP{
    [](int) -> std::string { return "VFO"; },
    [](int) { return ft747_current_vfo() != (s.band_indicator & 1); },
    [](int) {
        series_hook_before_write();
        return done(ft747_select(s.band_indicator & 1));
    },
    nullptr,
};

// Memory mode takes neither split nor clarifier.
const PushStep MEMORY_MODE_STEP{
    [](int) -> std::string { return "split and clarifier off"; },
    [](int) { return !in_vfo_mode() && (ft747_split_on() || ft747_clarifier_on()); },
    [](int) {
        if (ft747_split_on() && ft747_set_split(0) == -1) return RADIO_FAILED;
        if (ft747_clarifier_on() && ft747_set_clarifier(0) == -1) return RADIO_FAILED;
        return RADIO_DONE;
    },
    nullptr,
};

// The channel the frame names, where it names one of the table (0 to 9); a radio on a channel
// the table does not hold (10 to 19) goes to the table's channel of the same last digit.
int wanted_channel() {
    const char digit = s.memory_digit[0];
    if (digit >= '0' && digit <= '9') return digit - '0';
    const int channel = ft747_current_memory() - FT747_SLOT_MEMORY_0;
    return channel % FT747_TABLE_CHANNELS;
}

const PushStep CHANNEL_STEP{
    [](int) -> std::string { return "channel"; },
    [](int) { return ft747_current_memory() - FT747_SLOT_MEMORY_0 != wanted_channel(); },
    [](int) {
        series_hook_before_write();
        return done(ft747_select_memory(FT747_SLOT_MEMORY_0 + wanted_channel()));
    },
    nullptr,
};

bool want_memory_mode() {
    return s.band_indicator >= 2;
}

const PushStep VFO_OR_MEM_STEP{
    [](int) -> std::string { return "VFO/MEM"; },
    [](int) { return want_memory_mode() == in_vfo_mode(); },
    [](int) {
        series_hook_before_write();
        return done(ft747_select(want_memory_mode() ? FT747_SLOT_MEM : FT747_SLOT_VFO));
    },
    nullptr,
};

const PushStep SPLIT_STEP{
    [](int) -> std::string { return "split"; },
    [](int) { return ft747_split_on() != s.split_index; },
    [](int) {
        series_hook_before_write();
        if (!in_vfo_mode()) return RADIO_FAILED;
        return done(ft747_set_split(s.split_index));
    },
    nullptr,
};

const PushStep CLARIFIER_STEP{
    [](int) -> std::string { return "clarifier"; },
    [](int) { return ft747_clarifier_on() != s.clarifier_state; },
    [](int) {
        series_hook_before_write();
        if (!in_vfo_mode()) return RADIO_FAILED;
        return done(ft747_set_clarifier(s.clarifier_state));
    },
    nullptr,
};

const PushStep CLARIFIER_FREQ_STEP{
    [](int) -> std::string { return "clarifier frequency"; },
    [](int) {
        return ft747_clarifier_on() && slot_freq_differs(FT747_SLOT_CLARIFIER, s.clarifier_freq);
    },
    [](int) { return done(ft747_set_freq_text(s.clarifier_freq)); },
    nullptr,
};

const PushStep* const SETTINGS_STEPS[] = {&SELECTOR_STEP,   &MEMORY_MODE_STEP, &CHANNEL_STEP,
                                          &VFO_OR_MEM_STEP, &SPLIT_STEP,       &CLARIFIER_STEP,
                                          &CLARIFIER_FREQ_STEP};

}  // namespace

const PushModel FT747_PUSH = {
    .memory = &MEMORY_STEP,
    .vfo = &VFO_STEP,
    .vfo_rows = 2,
    .settings = SETTINGS_STEPS,
};
