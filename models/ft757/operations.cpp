// FT-757GX operations. A toggle goes out only when the record says the state must change, and
// the record follows each command.
#include <algorithm>
#include <cstring>

#include "modelkit/freq_wrap.h"
#include "models/ft757/ft757_caps.h"
#include "models/ft757/ft757_commands.h"
#include "models/ft757/ft757_operations.h"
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
    if (op < 0 || op > 2) return -1;
    if (!in_vfo_mode() || op == state) return state;
    if (ft757_send(opcode) == -1) return -1;
    state = !state;
    return state;
}

// Channel steps, one command each.
int memory_step(uint8_t opcode, int by) {
    if (ft757_send(opcode) == -1) return -1;
    const int index = r.memory - FT757_SLOT_MEMORY_1;
    r.memory = FT757_SLOT_MEMORY_1 + (index + FT757_MEMORY_CHANNELS + by) % FT757_MEMORY_CHANNELS;
    return 0;
}

}  // namespace

int ft757_cat_switch(int op) {
    if (op < 0 || op > 2) return -1;
    ft757_series_open = op == 2 ? !ft757_series_open : op;
    return 0;
}

int ft757_hook_before_write() {
    ft757_series_open = 1;
    return 0;
}

int ft757_hook_after_write() {
    ft757_series_open = 0;
    return 0;
}

// While the clarifier is on the radio stays where it is.
int ft757_select(SlotCode slot) {
    if (r.clarifier) return 0;
    if (slot == FT757_SLOT_VFO_A || slot == FT757_SLOT_VFO_B) {
        ft757_select(FT757_SLOT_VFO);
        if (r.vfo != slot && ft757_send(FT757_OP_VFO_A_OR_B) == 0) r.vfo = slot;
    } else if (memory_slot(slot)) {
        ft757_select_memory(slot);
    } else if (slot == FT757_SLOT_VFO && !in_vfo_mode()) {
        if (ft757_send(FT757_OP_VFO_OR_MEMORY) == 0) r.mode = FT757_SLOT_VFO;
    } else if (slot == FT757_SLOT_MEM && in_vfo_mode()) {
        if (ft757_send(FT757_OP_VFO_OR_MEMORY) == 0) {
            r.mode = FT757_SLOT_MEM;
            r.split = 0;
        }
    }
    return 0;
}

// The radio steps through its channels one at a time.
int ft757_select_memory(SlotCode slot) {
    if (r.clarifier) return 0;
    ft757_select(FT757_SLOT_MEM);
    if (!memory_slot(slot)) return -1;
    const bool up = slot > r.memory;
    while (r.memory != slot)
        if (memory_step(up ? FT757_OP_MEMORY_UP : FT757_OP_MEMORY_DOWN, up ? 1 : -1) == -1)
            return -1;
    return 0;
}

int ft757_set_split(int op) {
    return toggle_to(op, r.split, FT757_OP_SPLIT);
}

int ft757_set_clarifier(int op) {
    return toggle_to(op, r.clarifier, FT757_OP_CLARIFIER);
}

int ft757_set_coverage(int value) {
    if (value != 0 && value != 1) return -1;
    r.coverage = value;
    return 0;
}

int ft757_swap_vfo_memory() {
    if (ft757_send(FT757_OP_SWAP) == -1) return -1;
    std::swap_ranges(r.freqs[r.vfo], r.freqs[r.vfo] + 4, r.freqs[r.memory]);
    std::swap(r.sent[r.vfo], r.sent[r.memory]);
    return 0;
}

// In memory mode the channel is written through the VFO; those steps go on whatever each gives,
// and the channel takes the frequency only when the exchanges and the frequency went out.
int ft757_set_freq_text(const char* text) {
    uint8_t freq[4];
    if (!text || !freq_text_to_bcd(text, freq) || !freq_in_span(freq, FT757_RANGE)) return -1;
    if (in_vfo_mode()) {
        if (ft757_set_freq_bcd(freq) == -1) return -1;
        ft757_put_freq(freq, FT757_SLOT_VFO);
        return 0;
    }
    ft757_select(FT757_SLOT_VFO);
    const bool taken_out = ft757_swap_vfo_memory() == 0;
    const bool set = ft757_set_freq_bcd(freq) == 0;
    const bool put_back = ft757_swap_vfo_memory() == 0;
    ft757_select(FT757_SLOT_MEM);
    if (!taken_out || !set || !put_back) return -1;
    ft757_put_freq(freq, FT757_SLOT_MEM);
    return 0;
}

int ft757_memory_up() {
    return memory_step(FT757_OP_MEMORY_UP, 1);
}

int ft757_memory_down() {
    return memory_step(FT757_OP_MEMORY_DOWN, -1);
}

int ft757_step_tune(int down, const char* steptext) {
    if (!in_vfo_mode()) return down ? ft757_memory_down() : ft757_memory_up();
    uint8_t step[4], freq[4];
    if (!steptext || !freq_text_to_bcd(steptext, step)) return -1;
    ft757_copy_freq(FT757_SLOT_VFO, freq);
    if (freq_step_wrapped(freq, step, down, FT757_RANGE) == -1) return -1;
    const int done = ft757_set_freq_bcd(freq);
    if (done == 0) ft757_put_freq(freq, FT757_SLOT_VFO);
    return done;
}
