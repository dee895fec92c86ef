// The frames of a two-VFO radio with MM.KKK.HH rows, and its status frame load: the VFO rows,
// the clarifier frequency, RX from what the receiver is tuned to and TX from the VFO that
// transmits (the other one under split), the selector (plus 2 in memory mode), the switches,
// the coverage and the memory row.
#pragma once

#include "modelkit/status_panel.h"
#include "radio/frame_state.h"
#include "radio/status_frame.h"

constexpr int TWO_VFO_TABLE_CHANNELS = 10;  // channels 0 to 9

// The status, memory and ExMem panels over the shared frame state, in this layout, with these
// memory channel labels.
class TwoVfoScreens {
public:
    TwoVfoScreens(const RowLayout& layout, const char* const* channel_labels, int channels);
    TwoVfoScreens(const TwoVfoScreens&) = delete;
    TwoVfoScreens& operator=(const TwoVfoScreens&) = delete;

    StatusPanel status;
    MemoryRowsPanel memory;
    ExMemRowPanel exmem;
};

// The status panel's texts: rows "VFO-A" and "VFO-B", the selector "A", "B", "a", "b" (memory
// mode in lower case), "Cov" with "Ham" and "Gen", split "Off" and "On".
extern const StatusPanelTexts TWO_VFO_STATUS_TEXTS;

// From the installed driver.
template <TwoVfoScreens& S>
void two_vfo_status_refresh() {
    RadioDriver& radio = radio_driver();
    const SlotCode operating = radio.slots.display;
    StatusFrameState& s = status_frame_state;
    for (int v = 0; v < 2; ++v) {
        freq_text_copy(s.band_rows[v].freq, radio.freq_text(v));
        s.band_rows[v].mode = radio.mode(v);
    }
    freq_text_copy(s.clarifier_freq, radio.freq_text(radio.slots.clarifier));
    freq_text_copy(s.rx_freq, radio.freq_text(operating));
    s.rx_mode = radio.mode(operating);
    const bool memory_mode = radio.vfo_or_mem() == radio.slots.mem;
    SlotCode tx_slot = operating;
    if (!memory_mode) tx_slot = radio.split_on() ? 1 - radio.current_vfo() : radio.current_vfo();
    freq_text_copy(s.tx_freq, radio.freq_text(tx_slot));
    s.tx_mode = radio.mode(tx_slot);
    S.status.offset_update();
    s.band_indicator = radio.current_vfo() + (memory_mode ? 2 : 0);
    s.clarifier_state = radio.clarifier_on();
    s.split_index = radio.split_on();
    s.coverage_index = radio.coverage();
    s.step_target = memory_mode ? 1 : 0;
    status_memory_row_load();
}
