// The FT-757GX/II as a two-VFO radio, for its push and its status frame load.
#include "modelkit/status_link.h"
#include "models/ft757ii/ft757ii_model.h"
#include "models/ft757ii/ft757ii_operations.h"

// Binds the shared two-VFO code to this radio's slot codes, image accessors and operations. The
// accessors cost no traffic, while the operations send commands. Order matters to callers: with
// the clarifier on, select and select_memory return 0 without moving the radio, and set_split
// sends nothing in memory mode. The set_row lambda drops its third argument, as
// ft757ii_set_freq_mode takes only text and mode.
const TwoVfoRadio FT757II_RADIO = {
    .memory_0 = FT757II_SLOT_MEMORY_0,
    .vfo = FT757II_SLOT_VFO,
    .mem = FT757II_SLOT_MEM,
    .operating = FT757II_SLOT_OPERATING,
    .clarifier = FT757II_SLOT_CLARIFIER,
    .get_freq_text = ft757ii_get_freq_text,
    .get_mode = ft757ii_get_mode,
    .current_vfo = ft757ii_current_vfo,
    .vfo_or_mem = ft757ii_vfo_or_mem,
    .current_memory = ft757ii_current_memory,
    .split_on = ft757ii_split_on,
    .clarifier_on = ft757ii_clarifier_on,
    .coverage = ft757ii_coverage,
    .hook_before_write = series_hook_before_write,
    .select = ft757ii_select,
    .select_memory = ft757ii_select_memory,
    .set_split = ft757ii_set_split,
    .set_clarifier = ft757ii_set_clarifier,
    .set_coverage = ft757ii_set_coverage,
    .coverage_in_series = false,
    .set_freq_text = ft757ii_set_freq_text,
    .set_row = [](const char* text, int mode, int) { return ft757ii_set_freq_mode(text, mode); },
};
