/*
 * Lays out the status frame as packets over the shared status frame state and sorts them into a
 * list to show and a list to edit. The constructor first makes the labels and single fields, then
 * the VFO and memory rows through the row functions, and last fills both lists, leaving out mode
 * fields when the layout has no modes. The lists and step_fields hold addresses of the object's
 * own members, so the object must not move.
 */
#include "modelkit/status_panel.h"

#include "radio/front_panel.h"
#include "radio/status_frame.h"

namespace {

StatusFrameState& s = status_frame_state;  // short: the panel's fields name it often

// The mask lines up with a text such as "+00.000.00": a # at the sign and at both dots, a dot at
// each digit.
constexpr const char* OFFSET_MASK = "#..#...#..";
constexpr const char* DIGIT_MASK = ".";

const char* const ON_OFF_ITEMS[] = {"Off", "On", nullptr};
const MenuItems ON_OFF_MENU{ON_OFF_ITEMS};

}  // namespace

// step_fields and panel take addresses of members that are initialized later, which is fine as
// long as nothing reads through them here. Without modes, the memory row's comment moves up into
// the mode's place and a null follows it, so the list has no hole. The channel digit has two
// packets on one text: channel_shown_ beside the memory row and channel_ among the settings.
StatusPanel::StatusPanel(const RowLayout& layout, const StatusPanelTexts& texts)
    : panel(packet_panel(1, 1, &panel_)),
      step_fields{&rx_freq_, &channel_shown_, &memory_fields_[0],
                  layout.modes ? &memory_fields_[1] : &memory_fields_[2],
                  layout.modes ? &memory_fields_[2] : nullptr, nullptr},
      vfo_labels_{packet_label(texts.vfo_label_column, 3, texts.vfo_labels[0]),
                  packet_label(texts.vfo_label_column, 4, texts.vfo_labels[1])},
      ch_label_(packet_label(2, 5, "CH")),
      channel_shown_(packet_field(P_NP, 6, 5, s.memory_digit, DIGIT_MASK)),
      step_label_(packet_label(2, 7, "Tune Step")),
      selector_label_(packet_label(12, 7, "VFO")),
      mem_label_(packet_label(16, 7, "Mem")),
      setting_label_(packet_label(20, 7, texts.setting_label)),
      clarifier_label_(packet_label(24, 7, "Clarifier")),
      split_label_(packet_label(38, 7, "Split")),
      rx_label_(packet_label(54, 7, "RX")),
      rx_freq_(packet_field(P_FP, 57, 7, s.rx_freq, layout.freq_mask)),
      rx_mode_(packet_menu(67, 7, &s.rx_mode, layout.modes)),
      tx_label_(packet_label(54, 8, "TX")),
      tx_freq_(packet_field(P_FP, 57, 8, s.tx_freq, layout.freq_mask)),
      tx_mode_(packet_menu(67, 8, &s.tx_mode, layout.modes)),
      tx_offset_(packet_field(P_FP, 43, 8, s.tx_offset, OFFSET_MASK)),
      tune_step_(packet_field(P_FP, 2, 8, s.tune_step, layout.freq_mask)),
      selector_(packet_menu(13, 8, &s.band_indicator, texts.selector)),
      channel_(packet_field(P_NP, 17, 8, s.memory_digit, DIGIT_MASK)),
      setting_(packet_menu(20, 8, texts.setting_value, texts.setting)),
      clarifier_(packet_menu(24, 8, &s.clarifier_state, &ON_OFF_MENU)),
      clarifier_freq_(packet_field(P_FP, 28, 8, s.clarifier_freq, layout.freq_mask)),
      split_(packet_menu(39, 8, &s.split_index, texts.split)),
      panel_{.edit = edit_, .show = show_, .hook = front_panel_hook} {
    // The row packets are assigned in place, so addresses of them taken earlier remain good. VFO 0
    // goes on screen row 3, VFO 1 on row 4.
    for (int v = 0; v < 2; ++v) {
        const auto y = static_cast<uint8_t>(3 + v);
        vfo_fields_[v][0] = row_freq_packet(layout, y, s.band_rows[v]);
        vfo_fields_[v][1] = row_mode_packet(layout, y, s.band_rows[v]);
        vfo_fields_[v][2] = row_comment_packet(layout, y, s.band_rows[v]);
    }
    memory_fields_[0] = row_freq_packet(layout, 5, s.memory_row);
    memory_fields_[1] = row_mode_packet(layout, 5, s.memory_row);
    memory_fields_[2] = row_comment_packet(layout, 5, s.memory_row);
    const bool modes = layout.modes != nullptr;
    Packet** show = show_;
    // The two mode packets are recognized by address and skipped without modes. With modes, 18
    // pointers are stored and the last of the 19 elements stays null; a packet added here needs a
    // larger show_.
    for (Packet* p : {&vfo_labels_[0], &vfo_labels_[1], &ch_label_, &channel_shown_, &step_label_,
                      &selector_label_, &mem_label_, &setting_label_, &clarifier_label_,
                      &split_label_, &channel_, &rx_label_, &rx_freq_, &rx_mode_, &tx_label_,
                      &tx_freq_, &tx_mode_, &tx_offset_})
        if (modes || (p != &rx_mode_ && p != &tx_mode_)) *show++ = p;
    // The order stored is the editing order: the three rows from top to bottom, then the settings
    // from left to right. With modes that makes 9 + 7 = 16 pointers, and the seventeenth element
    // stays null.
    Packet** edit = edit_;
    for (Packet* row : {vfo_fields_[0], vfo_fields_[1], memory_fields_}) {
        *edit++ = &row[0];
        if (modes) *edit++ = &row[1];
        *edit++ = &row[2];
    }
    for (Packet* p : {&tune_step_, &selector_, &channel_, &setting_, &clarifier_,
                      &clarifier_freq_, &split_})
        *edit++ = p;
}

// Works from the RX and TX packets, so both frequency texts must be up to date first;
// two_vfo_status_refresh calls it after loading them.
void StatusPanel::offset_update() {
    update_tx_offset(&tx_offset_, &tx_freq_, &rx_freq_);
}
