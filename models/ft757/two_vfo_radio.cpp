// The FT-757GX as a two-VFO radio, for its push and its status frame load.
#include "models/ft757/ft757_model.h"
#include "models/ft757/ft757_operations.h"

// memory_0 is the slot of channel 1 here, code 3, because this radio's channels count from 1. The
// clarifier slot has an entry that stays zero. set_coverage is present but changes the record
// alone, without a command. set_row drops both the mode and the last argument and sets just the
// frequency.
const TwoVfoRadio FT757_RADIO = {
    .memory_0 = FT757_SLOT_MEMORY_1,
    .vfo = FT757_SLOT_VFO,
    .mem = FT757_SLOT_MEM,
    .operating = FT757_SLOT_OPERATING,
    .clarifier = FT757_SLOT_CLARIFIER,
    .get_freq_text = ft757_get_freq_text,
    .get_mode = ft757_get_mode,
    .current_vfo = ft757_current_vfo,
    .vfo_or_mem = ft757_vfo_or_mem,
    .current_memory = ft757_current_memory,
    .split_on = ft757_split_on,
    .clarifier_on = ft757_clarifier_on,
    .coverage = ft757_coverage,
    .hook_before_write = ft757_hook_before_write,
    .select = ft757_select,
    .select_memory = ft757_select_memory,
    .set_split = ft757_set_split,
    .set_clarifier = ft757_set_clarifier,
    .set_coverage = ft757_set_coverage,
    .coverage_in_series = false,
    .set_freq_text = ft757_set_freq_text,
    .set_row = [](const char* text, int, int) { return ft757_set_freq_text(text); },  // no modes
};
