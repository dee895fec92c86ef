// The FT-980's radio frames: the status and memory panels and the status frame's load from
// the radio image.
#include "modelkit/status_panel.h"
#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_model.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"

namespace {

StatusFrameState& s = status_frame_state;  // short: the load below names it often

const RowLayout ROW_LAYOUT = mode_row_layout(&MODE_MENU);

// The position in the list is band_indicator: bit 0 chooses GEN or HAM, and adding 2 for memory
// mode gives the small letters. push.cpp takes the value apart the same way, so the order must not
// change.
const char* const BAND_ITEMS[] = {"G", "H", "g", "h", nullptr};
const char* const FSK_ITEMS[] = {" 0 ", "170", "425", "850", nullptr};
// The order matches split_index: 1 is RXM and 2 is RXV, both in the refresh below and in
// wanted_split in push.cpp.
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
// The panels are built from ROW_LAYOUT and STATUS_TEXTS, so those two have to stay defined above
// them.
StatusPanel status_frame(ROW_LAYOUT, STATUS_TEXTS);
MemoryRowsPanel memory_rows(ROW_LAYOUT, CHANNEL_LABELS_0_TO_9, MEMORY_TABLE_SIZE);
ExMemRowPanel exmem_row(ROW_LAYOUT);

void model_status_refresh() {
    Ft980Driver& radio = ft980_driver();
    const SlotCode band_slots[] = {SLOT_GEN_VFO, SLOT_HAM_VFO};
    for (int b = 0; b < 2; ++b) {
        freq_text_copy(s.band_rows[b].freq, radio.freq_text(band_slots[b]));
        // Both VFO slots resolve to the one VFO mode byte in the image, so the two rows show the
        // same mode after a refresh.
        s.band_rows[b].mode = radio.mode(band_slots[b]);
    }
    freq_text_copy(s.clarifier_freq, radio.freq_text(SLOT_CLARIFIER));
    freq_text_copy(s.rx_freq, radio.freq_text(SLOT_DISPLAY));
    s.rx_mode = radio.mode(SLOT_DISPLAY);
    // Without split the radio transmits on what it displays. With RXV it receives on the VFO, so
    // the transmit side is the current memory; with RXM it is the other way round. current_vfo can
    // serve as a slot code because GEN is 0 and HAM is 1 in both.
    SlotCode tx_slot = SLOT_DISPLAY;
    if (radio.split_on())
        tx_slot =
            radio.split_mode() == SLOT_SPLIT_RXV ? radio.current_memory() : radio.current_vfo();
    freq_text_copy(s.tx_freq, radio.freq_text(tx_slot));
    s.tx_mode = radio.mode(tx_slot);
    status_frame.offset_update();
    const bool memory_mode = radio.vfo_or_mem() == SLOT_MEM;
    // The HAM band in memory mode gives 1 + 2 = 3, shown as "h".
    s.band_indicator = radio.current_vfo() + (memory_mode ? 2 : 0);
    s.clarifier_state = radio.clarifier_active();
    s.step_target = memory_mode ? 1 : 0;
    ft980_frame_state.fsk_shift_index = radio.fsk_shift();
    s.split_index = !radio.split_on() ? 0 : radio.split_mode() == SLOT_SPLIT_RXM ? 1 : 2;
    ft980_frame_state.split_slot = radio.split_mode();
    status_memory_row_load();
}
