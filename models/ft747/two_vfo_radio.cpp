// The FT-747GX as a two-VFO radio, for its push and its status frame load.
#include "modelkit/status_link.h"
#include "models/ft747/ft747_model.h"
#include "models/ft747/ft747_operations.h"

// The initializers must keep the order of the members in TwoVfoRadio, or the file does not
// compile. A caller has to test set_coverage before calling it, as it is null here. set_row sends
// frequency and mode through one operation and drops its third argument, so a row's last value has
// no effect on this radio.
const TwoVfoRadio FT747_RADIO = {
    .memory_0 = FT747_SLOT_MEMORY_0,
    .vfo = FT747_SLOT_VFO,
    .mem = FT747_SLOT_MEM,
    .operating = FT747_SLOT_OPERATING,
    .clarifier = FT747_SLOT_CLARIFIER,
    .get_freq_text = ft747_get_freq_text,
    .get_mode = ft747_get_mode,
    .current_vfo = ft747_current_vfo,
    .vfo_or_mem = ft747_vfo_or_mem,
    .current_memory = ft747_current_memory,
    .split_on = ft747_split_on,
    .clarifier_on = ft747_clarifier_on,
    .coverage = ft747_coverage,
    .hook_before_write = series_hook_before_write,
    .select = ft747_select,
    .select_memory = ft747_select_memory,
    .set_split = ft747_set_split,
    .set_clarifier = ft747_set_clarifier,
    .set_coverage = nullptr,  // always Gen
    .coverage_in_series = false,
    .set_freq_text = ft747_set_freq_text,
    .set_row = [](const char* text, int mode, int) { return ft747_set_freq_mode(text, mode); },
};
