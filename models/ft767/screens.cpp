// The FT-767GX's status frame (three-digit MHz frequencies, a tone after every mode, the band
// modules) and its load from the radio image.
#include "models/ft767/ft767_image.h"
#include "models/ft767/ft767_model.h"
#include "radio/front_panel.h"
#include "radio/status_frame.h"

// Tones of the RX and TX lines, kept beside the shared frame state; rx_tone and tx_tone below
// point into it.
Ft767FrameState ft767_frame_state;

namespace {

StatusFrameState& s = status_frame_state;  // short: the tables below name it often

// Each mask is as long as the text it lays out: 10 characters for a frequency such as 144.250.00,
// 9 for the step with its two MHz digits, 11 for the offset with one more in front. The buffer
// behind a field needs room for that plus the terminator.
constexpr const char* FREQ_MASK = "...#...#..";
constexpr const char* STEP_MASK = "..#...#..";
constexpr const char* OFFSET_MASK = "#...#...#..";
constexpr const char* DIGIT_MASK = ".";

// Indexed by band_indicator: 0 and 1 are VFO A and B, and 2 more in memory mode gives the small
// letters. The order must match the sum made in ft767_status_refresh.
const char* const SELECTOR_ITEMS[] = {"A", "B", "a", "b", nullptr};
const char* const COVERAGE_ITEMS[] = {"Ham", "Gen", nullptr};
const char* const ON_OFF_ITEMS[] = {"Off", "On", nullptr};
// The items count in binary, so the index is a set of bits: 1 for 70, 2 for 2m, 4 for 6m. Value 5
// is 4 + 1 and shows "6m -- 70"; a reordered list would name the wrong modules.
const char* const MODULE_ITEMS[] = {"-- -- --", "-- -- 70", "-- 2m --", "-- 2m 70", "6m -- --",
                                    "6m -- 70", "6m 2m --", "6m 2m 70", nullptr};
const MenuItems SELECTOR_MENU{SELECTOR_ITEMS};
const MenuItems COVERAGE_MENU{COVERAGE_ITEMS};
const MenuItems ON_OFF_MENU{ON_OFF_ITEMS};
const MenuItems MODULE_MENU{MODULE_ITEMS};

// Columns 0 to 2 are frequency, mode and tone; any other number gives the comment field. The row
// is taken by reference because the field has to work on the frame's own entry, not on a copy.
Packet row_field(int column, uint8_t y, ExMemEntry& row) {
    const RowLayout& l = FT767_ROW_LAYOUT;
    if (column == 0) return row_freq_packet(l, y, row);
    if (column == 1) return row_mode_packet(l, y, row);
    if (column == 2) return row_tone_packet(l, y, row);
    return row_comment_packet(l, y, row);
}

Packet vfo_a_label = packet_label(2, 3, "VFO-A");
Packet vfo_b_label = packet_label(2, 4, "VFO-B");
Packet ch_label = packet_label(2, 5, "CH");
// Uses the same s.memory_digit as channel_field, so the channel beside the memory row and the one
// under "Mem" cannot differ.
Packet channel_shown = packet_field(P_NP, 6, 5, s.memory_digit, DIGIT_MASK);
Packet step_label = packet_label(2, 7, "Tune Step");
Packet vfo_label = packet_label(12, 7, "VFO");
Packet mem_label = packet_label(16, 7, "Mem");
Packet cov_label = packet_label(20, 7, "Cov");
Packet clarifier_label = packet_label(24, 7, "Clarifier");
Packet split_label = packet_label(39, 7, "Split");
Packet rx_label = packet_label(45, 7, "RX");
Packet rx_freq = packet_field(P_FP, 48, 7, s.rx_freq, FREQ_MASK);
Packet rx_mode = packet_menu(59, 7, &s.rx_mode, &FT767_MODE_MENU);
Packet rx_tone = packet_menu(63, 7, &ft767_frame_state.rx_tone, &FT767_TONE_MENU);
Packet tx_label = packet_label(45, 8, "TX");
Packet tx_freq = packet_field(P_FP, 48, 8, s.tx_freq, FREQ_MASK);
Packet tx_mode = packet_menu(59, 8, &s.tx_mode, &FT767_MODE_MENU);
Packet tx_tone = packet_menu(63, 8, &ft767_frame_state.tx_tone, &FT767_TONE_MENU);
Packet hf_label = packet_label(69, 7, "HF");
Packet modules = packet_menu(72, 7, &ft767_installed_modules, &MODULE_MENU);
Packet tx_offset = packet_field(P_FP, 69, 8, s.tx_offset, OFFSET_MASK);

Packet vfo_a[4] = {row_field(0, 3, s.band_rows[0]), row_field(1, 3, s.band_rows[0]),
                   row_field(2, 3, s.band_rows[0]), row_field(3, 3, s.band_rows[0])};
Packet vfo_b[4] = {row_field(0, 4, s.band_rows[1]), row_field(1, 4, s.band_rows[1]),
                   row_field(2, 4, s.band_rows[1]), row_field(3, 4, s.band_rows[1])};
Packet channel_row[4] = {row_field(0, 5, s.memory_row), row_field(1, 5, s.memory_row),
                         row_field(2, 5, s.memory_row), row_field(3, 5, s.memory_row)};
Packet tune_step = packet_field(P_FP, 2, 8, s.tune_step, STEP_MASK);
Packet selector = packet_menu(13, 8, &s.band_indicator, &SELECTOR_MENU);
Packet channel_field = packet_field(P_NP, 17, 8, s.memory_digit, DIGIT_MASK);
Packet coverage = packet_menu(20, 8, &s.coverage_index, &COVERAGE_MENU);
Packet clarifier = packet_menu(24, 8, &s.clarifier_state, &ON_OFF_MENU);
Packet clarifier_freq = packet_field(P_FP, 28, 8, s.clarifier_freq, FREQ_MASK);
Packet split = packet_menu(40, 8, &s.split_index, &ON_OFF_MENU);

// What stands here and not in EDIT is display only: the RX and TX lines, the modules and the
// offset follow from other values. The closing nullptr ends the list and must stay last.
Packet* const SHOW[] = {&vfo_a_label, &vfo_b_label, &ch_label,   &channel_shown, &step_label,
                        &vfo_label,   &mem_label,   &cov_label,  &clarifier_label, &split_label,
                        &channel_field, &rx_label,  &rx_freq,    &rx_mode,       &rx_tone,
                        &tx_label,    &tx_freq,     &tx_mode,    &tx_tone,       &hf_label,
                        &modules,     &tx_offset,   nullptr};
Packet* const EDIT[] = {&vfo_a[0],       &vfo_a[1],       &vfo_a[2],     &vfo_a[3],
                        &vfo_b[0],       &vfo_b[1],       &vfo_b[2],     &vfo_b[3],
                        &channel_row[0], &channel_row[1], &channel_row[2], &channel_row[3],
                        &tune_step,      &selector,       &channel_field, &coverage,
                        &clarifier,      &clarifier_freq, &split,        nullptr};
const Panel PANEL{.edit = EDIT, .show = SHOW, .hook = front_panel_hook};

// Takes over frequency, mode and tone but leaves row.comment alone, so a comment typed on the PC
// outlives a reload.
void row_load(Ft767Driver& radio, ExMemEntry& row, SlotCode slot) {
    freq_text_copy(row.freq, radio.freq_text(slot));
    row.mode = radio.mode(slot);
    row.tone = radio.tone(slot);
}

}  // namespace

Packet ft767_status_panel = packet_panel(1, 1, &PANEL);
Packet* const FT767_STEP_FIELDS[] = {&rx_freq,        &channel_shown,  &channel_row[0],
                                     &channel_row[1], &channel_row[2], &channel_row[3], nullptr};
const int FT767_SEPARATOR_COLUMNS[] = {11, 15, 19, 23, 38, 44, 68, 0};

// Only a reply can change the image: without one since the last load (nothing was sent, as when
// a push with the CAT off had nothing to write) the frames keep what was typed and not sent.
void ft767_status_refresh() {
    if (!ft767_reply_since_load) return;
    // Cleared once the load begins; place_reply sets it again with the next answer, so several
    // answers between two refreshes cost one load.
    ft767_reply_since_load = false;
    Ft767Driver& radio = ft767_driver();
    row_load(radio, s.band_rows[0], FT767_SLOT_VFO_A);
    row_load(radio, s.band_rows[1], FT767_SLOT_VFO_B);
    freq_text_copy(s.clarifier_freq, radio.freq_text(FT767_SLOT_CLARIFIER));
    freq_text_copy(s.rx_freq, radio.freq_text(FT767_SLOT_DISPLAY));
    s.rx_mode = radio.mode(FT767_SLOT_DISPLAY);
    ft767_frame_state.rx_tone = radio.tone(FT767_SLOT_DISPLAY);
    const bool memory_mode = radio.vfo_or_mem() == FT767_SLOT_MEM;
    SlotCode tx_slot = FT767_SLOT_DISPLAY;
    // Memory mode transmits on what is displayed, even with split on. Otherwise the VFO number
    // doubles as its slot code, and 1 - n names the other VFO: with split on and VFO A (0) in use,
    // 1 - 0 = 1 gives VFO B. This holds only while the two VFOs are numbered 0 and 1.
    if (!memory_mode) tx_slot = radio.split_on() ? 1 - radio.current_vfo() : radio.current_vfo();
    freq_text_copy(s.tx_freq, radio.freq_text(tx_slot));
    s.tx_mode = radio.mode(tx_slot);
    ft767_frame_state.tx_tone = radio.tone(tx_slot);
    // Works from the two frequency fields, so it has to come after both texts are loaded.
    update_tx_offset(&tx_offset, &tx_freq, &rx_freq);
    // VFO B in memory mode gives 1 + 2 = 3, which SELECTOR_ITEMS shows as "b"; the VFO stays
    // visible although a memory is in use.
    s.band_indicator = radio.current_vfo() + (memory_mode ? 2 : 0);
    s.clarifier_state = radio.clarifier_on();
    s.split_index = radio.split_on();
    s.coverage_index = radio.coverage();
    s.step_target = memory_mode ? 1 : 0;
    status_memory_row_load();
}
