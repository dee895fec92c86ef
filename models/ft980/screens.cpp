// The FT-980's radio frames: the status and memory panels and the status frame's load from
// the radio image.
#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_model.h"
#include "models/ft980/ft980_operations.h"
#include "radio/frame_state.h"
#include "radio/front_panel.h"
#include "radio/memory_frame.h"
#include "radio/status_frame.h"

namespace {

StatusFrameState& s = status_frame_state;  // short: the tables below name it often

constexpr const char* FREQ_MASK = "..#...#..";
constexpr const char* OFFSET_MASK = "#..#...#..";
constexpr const char* DIGIT_MASK = ".";

constexpr int FREQ_COLUMN = 9, MODE_COLUMN = 19, COMMENT_COLUMN = 24;

Packet freq_field(uint8_t y, ExMemEntry& row) {
    return packet_field(P_FP, FREQ_COLUMN, y, row.freq, FREQ_MASK);
}
Packet mode_field(uint8_t y, ExMemEntry& row) {
    return packet_menu(MODE_COLUMN, y, &row.mode, &MODE_MENU);
}
Packet comment_field(uint8_t y, ExMemEntry& row) {
    return packet_field(P_USP, COMMENT_COLUMN, y, row.comment, nullptr);
}

// Status panel: labels and display-only fields.
Packet gen_label = packet_label(4, 3, "GEN");
Packet ham_label = packet_label(4, 4, "HAM");
Packet ch_label = packet_label(2, 5, "CH");
Packet channel_shown = packet_field(P_NP, 6, 5, s.memory_digit, DIGIT_MASK);
Packet step_label = packet_label(2, 7, "Tune Step");
Packet vfo_label = packet_label(12, 7, "VFO");
Packet mem_label = packet_label(16, 7, "Mem");
Packet fsk_label = packet_label(20, 7, "Fsk");
Packet clarifier_label = packet_label(24, 7, "Clarifier");
Packet split_label = packet_label(38, 7, "Split");
Packet channel_field = packet_field(P_NP, 17, 8, s.memory_digit, DIGIT_MASK);
Packet rx_label = packet_label(54, 7, "RX");
Packet rx_freq = packet_field(P_FP, 57, 7, s.rx_freq, FREQ_MASK);
Packet rx_mode = packet_menu(67, 7, &s.rx_mode, &MODE_MENU);
Packet tx_label = packet_label(54, 8, "TX");
Packet tx_freq = packet_field(P_FP, 57, 8, s.tx_freq, FREQ_MASK);
Packet tx_mode = packet_menu(67, 8, &s.tx_mode, &MODE_MENU);
Packet tx_offset = packet_field(P_FP, 43, 8, s.tx_offset, OFFSET_MASK);

// Status panel: the editable fields.
Packet gen_freq = freq_field(3, s.band_rows[0]);
Packet gen_mode = mode_field(3, s.band_rows[0]);
Packet gen_comment = comment_field(3, s.band_rows[0]);
Packet ham_freq = freq_field(4, s.band_rows[1]);
Packet ham_mode = mode_field(4, s.band_rows[1]);
Packet ham_comment = comment_field(4, s.band_rows[1]);
Packet channel_freq = freq_field(5, s.memory_row);
Packet channel_mode = mode_field(5, s.memory_row);
Packet channel_comment = comment_field(5, s.memory_row);
Packet tune_step = packet_field(P_FP, 2, 8, s.tune_step, FREQ_MASK);

const char* const BAND_ITEMS[] = {"G", "H", "g", "h", nullptr};
const char* const FSK_ITEMS[] = {" 0 ", "170", "425", "850", nullptr};
const char* const ON_OFF_ITEMS[] = {"Off", "On", nullptr};
const char* const SPLIT_ITEMS[] = {"Off", "RXM", "RXV", nullptr};
const MenuItems BAND_MENU{BAND_ITEMS};
const MenuItems FSK_MENU{FSK_ITEMS};
const MenuItems ON_OFF_MENU{ON_OFF_ITEMS};
const MenuItems SPLIT_MENU{SPLIT_ITEMS};
Packet band_indicator = packet_menu(13, 8, &s.band_indicator, &BAND_MENU);
Packet fsk_shift = packet_menu(20, 8, &s.fsk_shift_index, &FSK_MENU);
Packet clarifier_state = packet_menu(24, 8, &s.clarifier_state, &ON_OFF_MENU);
Packet clarifier_freq = packet_field(P_FP, 28, 8, s.clarifier_freq, FREQ_MASK);
Packet split = packet_menu(39, 8, &s.split_index, &SPLIT_MENU);

Packet* const STATUS_SHOW[] = {
    &gen_label, &ham_label,       &ch_label,    &channel_shown, &step_label, &vfo_label, &mem_label,
    &fsk_label, &clarifier_label, &split_label, &channel_field, &rx_label,   &rx_freq,   &rx_mode,
    &tx_label,  &tx_freq,         &tx_mode,     &tx_offset,     nullptr};
Packet* const STATUS_EDIT[] = {
    &gen_freq,     &gen_mode,        &gen_comment,     &ham_freq,  &ham_mode,       &ham_comment,
    &channel_freq, &channel_mode,    &channel_comment, &tune_step, &band_indicator, &channel_field,
    &fsk_shift,    &clarifier_state, &clarifier_freq,  &split,     nullptr};
const Panel STATUS_PANEL{.edit = STATUS_EDIT, .show = STATUS_SHOW, .hook = front_panel_hook};

// Memory panel: a label and three fields per channel row.
constexpr int CHANNEL_ROW_FIRST = 10;
const char* const CHANNEL_LABELS[MEMORY_TABLE_SIZE] = {"CH  0", "CH  1", "CH  2", "CH  3", "CH  4",
                                                       "CH  5", "CH  6", "CH  7", "CH  8", "CH  9"};

struct MemoryRows {
    Packet labels[MEMORY_TABLE_SIZE];
    Packet fields[MEMORY_TABLE_SIZE * 3];
    Packet* show[MEMORY_TABLE_SIZE + 1];
    Packet* edit[MEMORY_TABLE_SIZE * 3 + 1];

    MemoryRows() {
        for (int n = 0; n < MEMORY_TABLE_SIZE; ++n) {
            const auto y = static_cast<uint8_t>(CHANNEL_ROW_FIRST + n);
            labels[n] = packet_label(2, y, CHANNEL_LABELS[n]);
            fields[3 * n] = freq_field(y, memory_table[n]);
            fields[3 * n + 1] = mode_field(y, memory_table[n]);
            fields[3 * n + 2] = comment_field(y, memory_table[n]);
            show[n] = &labels[n];
        }
        for (int i = 0; i < MEMORY_TABLE_SIZE * 3; ++i) edit[i] = &fields[i];
        show[MEMORY_TABLE_SIZE] = nullptr;
        edit[MEMORY_TABLE_SIZE * 3] = nullptr;
    }
};
MemoryRows memory_rows;
const Panel MEMORY_PANEL{
    .edit = memory_rows.edit, .show = memory_rows.show, .hook = memory_panel_hook};

}  // namespace

Packet status_panel = packet_panel(1, 1, &STATUS_PANEL);
Packet* const STATUS_STEP_FIELDS[] = {&rx_freq,      &channel_shown,   &channel_freq,
                                      &channel_mode, &channel_comment, nullptr};
Packet memory_panel = packet_panel(1, 1, &MEMORY_PANEL);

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
    update_tx_offset(&tx_offset, &tx_freq, &rx_freq);
    const bool memory_mode = radio_vfo_or_mem() == SLOT_MEM;
    s.band_indicator = radio_current_band() + (memory_mode ? 2 : 0);
    s.clarifier_state = radio_clarifier_active();
    s.step_target = memory_mode ? 1 : 0;
    s.fsk_shift_index = radio_fsk_shift();
    s.split_index = !radio_split_on() ? 0 : radio_split_mode() == SLOT_SPLIT_RXM ? 1 : 2;
    s.split_slot = radio_split_mode();
    status_memory_row_load();
}

int model_current_vfo_row() {
    return radio_current_band();
}
