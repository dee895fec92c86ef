// FT-757GX operations. A toggle goes out only when the record says the state must change, and
// the record follows each command.
#include <algorithm>
#include <cstring>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "modelkit/freq_wrap.h"
#include "models/ft757/ft757_caps.h"
#include "models/ft757/ft757_commands.h"
#include "models/ft757/ft757_record.h"
#include "panel/convert.h"

namespace {

constexpr const FreqSpan& FT757_RANGE = FT757_HF[0];

Ft757Record& r = ft757_record;  // short: every operation reads and writes it

bool in_vfo_mode() {
    return r.mode == FT757_SLOT_VFO;
}

bool memory_slot(SlotCode slot) {
    return slot >= FT757_SLOT_MEMORY_1 && slot < FT757_SLOT_MEMORY_1 + FT757_MEMORY_CHANNELS;
}

// A toggle of state: sent only in VFO mode, for op 2 or when the state is not op already.
int toggle_to(int op, int& state, uint8_t opcode) {
    if (op < 0 || op > 2) return RADIO_FAILED;
    if (!in_vfo_mode() || op == state) return RADIO_DONE;
    if (ft757_send(opcode) == -1) return RADIO_FAILED;
    state = !state;
    return RADIO_DONE;
}

// Channel steps, one command each.
int memory_step(uint8_t opcode, int by) {
    if (ft757_send(opcode) == -1) return RADIO_FAILED;
    const int index = r.memory - FT757_SLOT_MEMORY_1;
    r.memory = FT757_SLOT_MEMORY_1 + (index + FT757_MEMORY_CHANNELS + by) % FT757_MEMORY_CHANNELS;
    return RADIO_DONE;
}

int swap_vfo_memory() {
    if (ft757_send(FT757_OP_SWAP) == -1) return -1;
    std::swap_ranges(r.freqs[r.vfo], r.freqs[r.vfo] + 4, r.freqs[r.memory]);
    std::swap(r.sent[r.vfo], r.sent[r.memory]);
    return 0;
}

}  // namespace

// Start-up sends nothing: the user sets the radio to the record's start state. A port that
// cannot be used is the only link failure the program can know of, and is reported at once.
int Ft757Driver::start() {
    if (cat_link_active == 1) return RADIO_DONE;
    cat_report_failure();
    return RADIO_FAILED;
}

int Ft757Driver::cat_switch(int op) {
    if (op < 0 || op > 2) return RADIO_FAILED;
    ft757_series_open = op == 2 ? !ft757_series_open : op;
    return RADIO_DONE;
}

void Ft757Driver::hook_before_write() {
    ft757_series_open = 1;
}

void Ft757Driver::hook_after_write() {
    ft757_series_open = 0;
}

// While the clarifier is on the radio stays where it is.
int Ft757Driver::select(SlotCode slot) {
    if (r.clarifier) return RADIO_DONE;
    if (slot == FT757_SLOT_VFO_A || slot == FT757_SLOT_VFO_B) {
        select(FT757_SLOT_VFO);
        if (r.vfo != slot && ft757_send(FT757_OP_VFO_A_OR_B) == 0) r.vfo = slot;
    } else if (memory_slot(slot)) {
        select_memory(slot);
    } else if (slot == FT757_SLOT_VFO && !in_vfo_mode()) {
        if (ft757_send(FT757_OP_VFO_OR_MEMORY) == 0) r.mode = FT757_SLOT_VFO;
    } else if (slot == FT757_SLOT_MEM && in_vfo_mode()) {
        if (ft757_send(FT757_OP_VFO_OR_MEMORY) == 0) {
            r.mode = FT757_SLOT_MEM;
            r.split = 0;
        }
    }
    return RADIO_DONE;
}

// The radio steps through its channels one at a time.
int Ft757Driver::select_memory(SlotCode slot) {
    if (r.clarifier) return RADIO_DONE;
    select(FT757_SLOT_MEM);
    if (!memory_slot(slot)) return RADIO_FAILED;
    const bool up = slot > r.memory;
    while (r.memory != slot)
        if (memory_step(up ? FT757_OP_MEMORY_UP : FT757_OP_MEMORY_DOWN, up ? 1 : -1) ==
            RADIO_FAILED)
            return RADIO_FAILED;
    return RADIO_DONE;
}

int Ft757Driver::set_split(int op) {
    return toggle_to(op, r.split, FT757_OP_SPLIT);
}

int Ft757Driver::set_clarifier(int op) {
    return toggle_to(op, r.clarifier, FT757_OP_CLARIFIER);
}

int Ft757Driver::set_coverage(int value) {
    if (value != 0 && value != 1) return RADIO_FAILED;
    r.coverage = value;
    return RADIO_DONE;
}

// In memory mode the channel is written through the VFO; those steps go on whatever each gives,
// and the channel takes the frequency only when the exchanges and the frequency went out.
int Ft757Driver::set_freq_text(const char* text) {
    uint8_t freq[4];
    if (!text || !freq_text_to_bcd(text, freq) || !freq_in_span(freq, FT757_RANGE))
        return RADIO_FAILED;
    if (in_vfo_mode()) {
        if (ft757_set_freq_bcd(freq) == -1) return RADIO_FAILED;
        ft757_put_freq(freq, FT757_SLOT_VFO);
        return RADIO_DONE;
    }
    select(FT757_SLOT_VFO);
    const bool taken_out = swap_vfo_memory() == 0;
    const bool set = ft757_set_freq_bcd(freq) == 0;
    const bool put_back = swap_vfo_memory() == 0;
    select(FT757_SLOT_MEM);
    if (!taken_out || !set || !put_back) return RADIO_FAILED;
    ft757_put_freq(freq, FT757_SLOT_MEM);
    return RADIO_DONE;
}

int Ft757Driver::memory_up() {
    return memory_step(FT757_OP_MEMORY_UP, 1);
}

int Ft757Driver::memory_down() {
    return memory_step(FT757_OP_MEMORY_DOWN, -1);
}

int Ft757Driver::step_tune(int down, const char* step_text) {
    if (!in_vfo_mode()) return down ? memory_down() : memory_up();
    uint8_t step[4], freq[4];
    if (!step_text || !freq_text_to_bcd(step_text, step)) return RADIO_FAILED;
    ft757_copy_freq(FT757_SLOT_VFO, freq);
    if (freq_step_wrapped(freq, step, down, FT757_RANGE) == -1) return RADIO_FAILED;
    if (ft757_set_freq_bcd(freq) == -1) return RADIO_FAILED;
    ft757_put_freq(freq, FT757_SLOT_VFO);
    return RADIO_DONE;
}
