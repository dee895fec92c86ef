// The frames of a two-VFO radio with MM.KKK.HH rows, and its status frame load: the VFO rows,
// the clarifier frequency, RX from what the receiver is tuned to and TX from the VFO that
// transmits (the other one under split), the selector (plus 2 in memory mode), the switches,
// the coverage and the memory row.
#pragma once

#include "modelkit/status_panel.h"
#include "modelkit/two_vfo.h"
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

template <const TwoVfoRadio& R, TwoVfoScreens& S>
void two_vfo_status_refresh() {
    StatusFrameState& s = status_frame_state;
    for (int v = 0; v < 2; ++v) {
        R.get_freq_text(s.band_rows[v].freq, v);
        s.band_rows[v].mode = R.get_mode(v);
    }
    R.get_freq_text(s.clarifier_freq, R.clarifier);
    R.get_freq_text(s.rx_freq, R.operating);
    s.rx_mode = R.get_mode(R.operating);
    const bool memory_mode = R.vfo_or_mem() == R.mem;
    SlotCode tx_slot = R.operating;
    if (!memory_mode) tx_slot = R.split_on() ? 1 - R.current_vfo() : R.current_vfo();
    R.get_freq_text(s.tx_freq, tx_slot);
    s.tx_mode = R.get_mode(tx_slot);
    S.status.offset_update();
    s.band_indicator = R.current_vfo() + (memory_mode ? 2 : 0);
    s.clarifier_state = R.clarifier_on();
    s.split_index = R.split_on();
    s.coverage_index = R.coverage();
    s.step_target = memory_mode ? 1 : 0;
    status_memory_row_load();
}
