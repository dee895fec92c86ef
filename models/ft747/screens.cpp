// The FT-747GX's radio frames: the status and memory panels and the status frame's load from
// the radio image.
#include "models/ft747/ft747_image.h"
#include "models/ft747/ft747_model.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"

namespace {

StatusFrameState& s = status_frame_state;  // short: the load below names it often

const RowLayout ROW_LAYOUT = {.freq_mask = "..#...#..",
                              .modes = &FT747_MODE_MENU,
                              .freq_column = 9,
                              .mode_column = 19,
                              .comment_column = 24};

const char* const SELECTOR_ITEMS[] = {"A", "B", "a", "b", nullptr};
const char* const COVERAGE_ITEMS[] = {"Ham", "Gen", nullptr};
const char* const SPLIT_ITEMS[] = {"Off", "On", nullptr};
const MenuItems SELECTOR_MENU{SELECTOR_ITEMS};
const MenuItems COVERAGE_MENU{COVERAGE_ITEMS};
const MenuItems SPLIT_MENU{SPLIT_ITEMS};

const StatusPanelTexts STATUS_TEXTS = {.vfo_labels = {"VFO-A", "VFO-B"},
                                       .vfo_label_column = 2,
                                       .selector = &SELECTOR_MENU,
                                       .setting_label = "Cov",
                                       .setting = &COVERAGE_MENU,
                                       .setting_value = &s.coverage_index,
                                       .split = &SPLIT_MENU};

const char* const CHANNEL_LABELS[FT747_TABLE_CHANNELS] = {
    "CH  0", "CH  1", "CH  2", "CH  3", "CH  4", "CH  5", "CH  6", "CH  7", "CH  8", "CH  9"};

void row_load(ExMemEntry& row, SlotCode slot) {
    ft747_get_freq_text(row.freq, slot);
    row.mode = ft747_get_mode(slot);
}

}  // namespace

StatusPanel ft747_status_frame(ROW_LAYOUT, STATUS_TEXTS);
MemoryRowsPanel ft747_memory_rows(ROW_LAYOUT, CHANNEL_LABELS, FT747_TABLE_CHANNELS);
ExMemRowPanel ft747_exmem_row(ROW_LAYOUT);

void ft747_status_refresh() {
    row_load(s.band_rows[0], FT747_SLOT_VFO_A);
    row_load(s.band_rows[1], FT747_SLOT_VFO_B);
    ft747_get_freq_text(s.clarifier_freq, FT747_SLOT_CLARIFIER);
    ft747_get_freq_text(s.rx_freq, FT747_SLOT_OPERATING);
    s.rx_mode = ft747_get_mode(FT747_SLOT_OPERATING);
    const bool memory_mode = ft747_vfo_or_mem() == FT747_SLOT_MEM;
    SlotCode tx_slot = FT747_SLOT_OPERATING;
    if (!memory_mode) tx_slot = ft747_split_on() ? 1 - ft747_current_vfo() : ft747_current_vfo();
    ft747_get_freq_text(s.tx_freq, tx_slot);
    s.tx_mode = ft747_get_mode(tx_slot);
    ft747_status_frame.offset_update();
    s.band_indicator = ft747_current_vfo() + (memory_mode ? 2 : 0);
    s.clarifier_state = ft747_clarifier_on();
    s.split_index = ft747_split_on();
    s.coverage_index = ft747_coverage();
    s.step_target = memory_mode ? 1 : 0;
    status_memory_row_load();
}
