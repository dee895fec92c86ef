// The FT-767GX as a two-VFO radio, for its push. Its CAT is on only inside a command series,
// the coverage command too.
#include "models/ft767/ft767_model.h"
#include "models/ft767/ft767_operations.h"

const TwoVfoRadio FT767_RADIO = {
    .memory_0 = FT767_SLOT_MEMORY_0,
    .vfo = FT767_SLOT_VFO,
    .mem = FT767_SLOT_MEM,
    .operating = FT767_SLOT_DISPLAY,
    .clarifier = FT767_SLOT_CLARIFIER,
    .get_freq_text = ft767_get_freq_text,
    .get_mode = ft767_get_mode,
    .current_vfo = ft767_current_vfo,
    .vfo_or_mem = ft767_vfo_or_mem,
    .current_memory = ft767_current_memory,
    .split_on = ft767_split_on,
    .clarifier_on = ft767_clarifier_on,
    .coverage = ft767_gen_coverage,
    .hook_before_write = ft767_hook_before_write,
    .select = ft767_select,
    .select_memory = ft767_select_memory,
    .set_split = ft767_set_split,
    .set_clarifier = ft767_set_clarifier,
    .set_coverage = ft767_set_coverage,
    .coverage_in_series = true,
    .set_freq_text = ft767_set_freq_text,
    .set_row = ft767_set_freq_mode_tone,
};
