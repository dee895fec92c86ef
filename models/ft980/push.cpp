// FT-980 push operations: the PC-side frame values to the radio, only what differs. The radio's
// answers show whether it kept each write. A radio switched off and on comes back with its CAT
// off: it answers every command but acts on none. Such a radio has its CAT switched on and the
// push is done again; what the radio still did not keep is reported, never shown as done.
#include <cstring>
#include <string>
#include <vector>

#include "cat/cat_engine.h"
#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_model.h"
#include "panel/convert.h"
#include "panel/progress_row.h"
#include "radio/frame_state.h"
#include "radio/radio_report.h"
#include "radio/status_frame.h"
#include "frames/frames.h"

namespace {

const StatusFrameState& s = status_frame_state;  // short: the steps below read it often

bool text_differs(const char* a, const char* b) {
    return std::strncmp(a, b, FREQ_TEXT_CHARS) != 0;
}

bool freq_differs(SlotCode slot, const char* freq) {
    char text[FREQ_TEXT_CHARS + 1];
    radio_get_freq_text(text, slot);
    return text_differs(text, freq);
}

// The radio's record of a slot differs from a row in frequency text or mode.
bool record_differs(SlotCode slot, const ExMemEntry& row) {
    return freq_differs(slot, row.freq) || radio_get_mode(slot) != row.mode;
}

// One thing a push may write, by an argument (a channel, a band row, or none).
struct PushStep {
    std::string (*name)(int arg);  // as reported
    bool (*differs)(int arg);
    int (*write)(int arg);  // 0 sent, -1 rejected
    // After a write: the radio holds it. nullptr: it no longer differs.
    bool (*kept)(int arg);
};

const PushStep MEMORY_STEP{
    [](int k) { return "CH " + std::to_string(k); },
    [](int k) { return record_differs(SLOT_MEMORY_0 + k, memory_table[k]); },
    [](int k) {
        radio_hook_before_write();
        radio_set_clarifier(0);
        if (radio_select_memory(SLOT_MEMORY_0 + k) == -1) return -1;
        return radio_set_freq_mode(memory_table[k].freq, memory_table[k].mode);
    },
    nullptr,
};

constexpr const char* BAND_ROW_NAMES[] = {"GEN", "HAM"};

// Both VFOs share one mode byte: only the VFO in use can show that it kept its row's mode.
const PushStep VFO_STEP{
    [](int b) { return std::string(BAND_ROW_NAMES[b]) + " VFO"; },
    [](int b) { return record_differs(b == 0 ? SLOT_GEN_VFO : SLOT_HAM_VFO, s.band_rows[b]); },
    [](int b) {
        radio_hook_before_write();
        radio_select(b == 0 ? SLOT_GEN_VFO : SLOT_HAM_VFO);
        radio_set_clarifier(0);
        return radio_set_freq_mode(s.band_rows[b].freq, s.band_rows[b].mode);
    },
    [](int b) {
        const SlotCode slot = b == 0 ? SLOT_GEN_VFO : SLOT_HAM_VFO;
        return !freq_differs(slot, s.band_rows[b].freq) &&
               (radio_current_band() != b || radio_get_mode(slot) == s.band_rows[b].mode);
    },
};

const PushStep BAND_STEP{
    [](int) -> std::string { return "band"; },
    [](int) { return radio_current_band() != (s.band_indicator & 1); },
    [](int) { return radio_select(s.band_indicator & 1 ? SLOT_HAM_VFO : SLOT_GEN_VFO); },
    nullptr,
};

// A channel above 9 stays where it is while the frame still shows the radio's own character.
const PushStep CHANNEL_STEP{
    [](int) -> std::string { return "channel"; },
    [](int) {
        char radio_digit[2];
        radio_get_channel_text(radio_digit);
        return std::strcmp(radio_digit, s.memory_digit) != 0 &&
               parse_decimal(s.memory_digit) != radio_current_memory() - SLOT_MEMORY_0;
    },
    [](int) { return radio_select_memory(SLOT_MEMORY_0 + parse_decimal(s.memory_digit)); },
    nullptr,
};

bool want_memory_mode() {
    return s.band_indicator >= 2;
}

const PushStep VFO_OR_MEM_STEP{
    [](int) -> std::string { return "VFO/MEM"; },
    [](int) { return want_memory_mode() != (radio_vfo_or_mem() == SLOT_MEM); },
    [](int) {
        if (want_memory_mode()) return radio_select(SLOT_MEM);
        radio_hook_before_write();
        return radio_select(SLOT_VFO);
    },
    nullptr,
};

SlotCode wanted_split() {
    if (s.split_index == 1) return SLOT_SPLIT_RXM;
    if (s.split_index == 2) return SLOT_SPLIT_RXV;
    return radio_vfo_or_mem();
}

const PushStep SPLIT_STEP{
    [](int) -> std::string { return "split"; },
    [](int) {
        const SlotCode split = radio_split_mode();
        if (s.split_index == 0) return split != SLOT_VFO && split != SLOT_MEM;
        return split != wanted_split();
    },
    [](int) { return radio_select(wanted_split()); },
    nullptr,
};

const PushStep CLARIFIER_STEP{
    [](int) -> std::string { return "clarifier"; },
    [](int) { return radio_clarifier_on() != s.clarifier_state; },
    [](int) {
        radio_hook_before_write();
        return radio_set_clarifier(s.clarifier_state);
    },
    nullptr,
};

// The frequency goes to the record on display: the clarifier record in VFO mode, the memory's
// clarifier frequency in MEM mode.
const PushStep CLARIFIER_FREQ_STEP{
    [](int) -> std::string { return "clarifier frequency"; },
    [](int) { return radio_clarifier_on() && freq_differs(SLOT_CLARIFIER, s.clarifier_freq); },
    [](int) { return radio_set_freq_text(s.clarifier_freq); },
    [](int) { return !freq_differs(SLOT_DISPLAY, s.clarifier_freq); },
};

struct Written {
    const PushStep* step;
    int arg;
};

const PushStep* const SETTINGS_STEPS[] = {&BAND_STEP,  &CHANNEL_STEP,   &VFO_OR_MEM_STEP,
                                          &SPLIT_STEP, &CLARIFIER_STEP, &CLARIFIER_FREQ_STEP};

// One push: what it wrote, and its progress on the bottom row.
class Push {
public:
    // Memory channels, band VFOs, then the settings in their order.
    void pass() {
        written_.clear();
        write_memories();
        write_vfos();
        write_settings();
    }

    // Where a write was not kept, the whole status tells why: a radio whose CAT is off has it
    // switched on and is written again. The names of the writes still not kept, joined by
    // commas.
    std::string check() {
        if (cat_link_active != 1 || not_kept().empty()) return "";
        progress_.show("Reading the radio");
        radio_read_status();
        if (!radio_cat_on()) {
            progress_.show("Switching the radio's CAT on");
            radio_cat_switch(1);
            pass();
        }
        return not_kept();
    }

private:
    void write_memories() {
        int count = 0;
        for (int k = 0; k < MEMORY_TABLE_SIZE; ++k) count += MEMORY_STEP.differs(k);
        for (int k = 0, n = 0; k < MEMORY_TABLE_SIZE; ++k) {
            if (!MEMORY_STEP.differs(k)) continue;
            progress_.show("Writing memory channel %d (%d of %d)", k, ++n, count);
            write(MEMORY_STEP, k);
        }
    }

    void write_vfos() {
        for (int b = 0; b < 2; ++b) {
            if (!VFO_STEP.differs(b)) continue;
            progress_.show("Writing the %s VFO", BAND_ROW_NAMES[b]);
            write(VFO_STEP, b);
        }
    }

    void write_settings() {
        for (const PushStep* step : SETTINGS_STEPS) {
            if (!step->differs(0)) continue;
            progress_.show("Writing the settings");
            write(*step, 0);
        }
    }

    void write(const PushStep& step, int arg) {
        if (step.write(arg) == 0) written_.push_back({&step, arg});
    }

    std::string not_kept() const {
        std::string names;
        for (const Written& w : written_) {
            if (w.step->kept ? w.step->kept(w.arg) : !w.step->differs(w.arg)) continue;
            names += (names.empty() ? "" : ", ") + w.step->name(w.arg);
        }
        return names;
    }

    ProgressRow progress_;
    std::vector<Written> written_;
};

}  // namespace

int radio_update_from_image() {
    std::string refused;
    {
        Push push;  // its progress row is put back before the frames are redrawn
        push.pass();
        refused = push.check();
    }
    refresh_from_image();
    redraw_frames();
    if (!refused.empty()) radio_report_not_taken(refused.c_str());
    return 0;
}

namespace {

// The memory table entry of the radio's current channel; the table shows channels 0 to 9 only.
ExMemEntry* current_table_entry() {
    const int channel = radio_current_memory() - SLOT_MEMORY_0;
    return channel < MEMORY_TABLE_SIZE ? &memory_table[channel] : nullptr;
}

}  // namespace

int radio_update_after_status_edit() {
    if (ExMemEntry* entry = current_table_entry()) *entry = status_frame_state.memory_row;
    return radio_update_from_image();
}

int radio_update_after_memory_edit() {
    if (const ExMemEntry* entry = current_table_entry()) status_frame_state.memory_row = *entry;
    return radio_update_from_image();
}
