// The Radio Status Frame's panel as several models lay it out: two VFO rows and the memory row
// on rows 3 to 5; the tune step, VFO selector, channel, one setting of the model, clarifier,
// clarifier frequency, split and offset on row 8 under their labels; RX and TX on the right.
// Without mode names in the layout no row has a mode field.
#pragma once

#include <cstdint>

#include "modelkit/row_layout.h"

struct StatusPanelTexts {
    const char* vfo_labels[2];  // the two VFO rows' labels
    uint8_t vfo_label_column;
    const MenuItems* selector;  // the VFO selector's choices
    const char* setting_label;  // the setting at column 20: its label, choices and value
    const MenuItems* setting;
    int* setting_value;
    const MenuItems* split;  // the split choices
};

// The columns of the separators between its settings, ended by 0.
constexpr int STATUS_PANEL_SEPARATORS[] = {11, 15, 19, 23, 37, 53, 0};

class StatusPanel {
public:
    StatusPanel(const RowLayout& layout, const StatusPanelTexts& texts);
    StatusPanel(const StatusPanel&) = delete;
    StatusPanel& operator=(const StatusPanel&) = delete;

    // The offset field from the RX and TX fields.
    void offset_update();

    Packet panel;
    // The fields Step-Tune redraws after each step, ended by nullptr.
    Packet* step_fields[6];

private:
    Packet vfo_labels_[2], ch_label_, channel_shown_, step_label_, selector_label_, mem_label_,
        setting_label_, clarifier_label_, split_label_, rx_label_, rx_freq_, rx_mode_, tx_label_,
        tx_freq_, tx_mode_, tx_offset_;
    Packet vfo_fields_[2][3], memory_fields_[3], tune_step_, selector_, channel_, setting_,
        clarifier_, clarifier_freq_, split_;
    Packet* show_[19] = {};
    Packet* edit_[17] = {};
    Panel panel_;
};
