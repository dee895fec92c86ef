// The FT-980's radio frames: the status and memory panels and the status frame's load from
// the radio image.
#include "modelkit/status_panel.h"
#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_model.h"
#include "models/ft980/ft980_operations.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"

namespace {

StatusFrameState& s = status_frame_state;  // short: the load below names it often

const RowLayout ROW_LAYOUT = mode_row_layout(&MODE_MENU);

const char* const BAND_ITEMS[] = {"G", "H", "g", "h", nullptr};
const char* const FSK_ITEMS[] = {" 0 ", "170", "425", "850", nullptr};
const char* const SPLIT_ITEMS[] = {"Off", "RXM", "RXV", nullptr};
const MenuItems BAND_MENU{BAND_ITEMS};
const MenuItems FSK_MENU{FSK_ITEMS};
const MenuItems SPLIT_MENU{SPLIT_ITEMS};

const StatusPanelTexts STATUS_TEXTS = {.vfo_labels = {"GEN", "HAM"},
                                       .vfo_label_column = 4,
                                       .selector = &BAND_MENU,
                                       .setting_label = "Fsk",
                                       .setting = &FSK_MENU,
                                       .setting_value = &ft980_frame_state.fsk_shift_index,
                                       .split = &SPLIT_MENU};

}  // namespace

Ft980FrameState ft980_frame_state;
StatusPanel status_frame(ROW_LAYOUT, STATUS_TEXTS);
MemoryRowsPanel memory_rows(ROW_LAYOUT, CHANNEL_LABELS_0_TO_9, MEMORY_TABLE_SIZE);
ExMemRowPanel exmem_row(ROW_LAYOUT);

void model_status_refresh() {
    const SlotCode band_slots[] = {SLOT_GEN_VFO, SLOT_HAM_VFO};
    for (int b = 0; b < 2; ++b) {
        radio_get_freq_text(s.band_rows[b].freq, band_slots[b]);
        s.band_rows[b].mode = radio_get_mode(band_slots[b]);
    }
    radio_get_freq_text(s.clarifier_freq, SLOT_CLARIFIER);
    radio_get_freq_text(s.rx_freq, SLOT_DISPLAY);
    s.rx_mode = radio_get_mode(SLOT_DISPLAY);
    SlotCode tx_slot = SLOT_DISPLAY;
    if (radio_split_on())
        tx_slot =
            radio_split_mode() == SLOT_SPLIT_RXV ? radio_current_memory() : radio_current_band();
    radio_get_freq_text(s.tx_freq, tx_slot);
    s.tx_mode = radio_get_mode(tx_slot);
    status_frame.offset_update();
    const bool memory_mode = radio_vfo_or_mem() == SLOT_MEM;
    s.band_indicator = radio_current_band() + (memory_mode ? 2 : 0);
    s.clarifier_state = radio_clarifier_active();
    s.step_target = memory_mode ? 1 : 0;
    ft980_frame_state.fsk_shift_index = radio_fsk_shift();
    s.split_index = !radio_split_on() ? 0 : radio_split_mode() == SLOT_SPLIT_RXM ? 1 : 2;
    ft980_frame_state.split_slot = radio_split_mode();
    status_memory_row_load();
}

int model_current_vfo_row() {
    return radio_current_band();
}
