// The FT-980 SnapShot rows, status block and header test.
#include <cstring>

#include "memories/snapshot_header.h"
#include "models/ft980/ft980_model.h"

// The two band VFO rows, the memory row, the ten memory channels.
std::span<ExMemEntry* const> snapshot_rows() {
    static ExMemEntry* const ROWS[] = {&status_frame_state.band_rows[0],
                                       &status_frame_state.band_rows[1],
                                       &status_frame_state.memory_row,
                                       &memory_table[0],
                                       &memory_table[1],
                                       &memory_table[2],
                                       &memory_table[3],
                                       &memory_table[4],
                                       &memory_table[5],
                                       &memory_table[6],
                                       &memory_table[7],
                                       &memory_table[8],
                                       &memory_table[9]};
    return ROWS;
}

void snapshot_status_write(std::string& file) {
    const StatusFrameState& s = status_frame_state;
    file_print(file, "%9s\r\n%10s\r\n%d,%d,%d,%d,%d,%d", s.tune_step, s.clarifier_freq,
               s.clarifier_state, s.split_slot, s.band_indicator, s.memory_digit[0] - '0',
               s.step_target, snapshot_reserved);
}

// A value out of its range (or a word that is no frequency text) is not taken: the field
// keeps its value.
bool snapshot_status_read(FileScan& file) {
    StatusFrameState& s = status_frame_state;
    // "%10s" may take one character more than the clarifier text holds.
    char step[sizeof s.tune_step] = "", clarifier[11] = "";
    int clarifier_on = 0, split_slot = 0, band = 0, channel = 0, target = 0;
    constexpr int FIELDS = 8;
    if (file.scan("%9s\r\n%10s\r\n%d,%d,%d,%d,%d,%d",
                  {scan_word(step), scan_word(clarifier), scan_int(&clarifier_on),
                   scan_int(&split_slot), scan_int(&band), scan_int(&channel), scan_int(&target),
                   scan_int(&snapshot_reserved)}) != FIELDS)
        return false;
    auto take_text = [](char* field, const char* text) {
        if (file_freq_word_ok(text)) std::memcpy(field, text, FREQ_TEXT_CHARS + 1);
    };
    take_text(s.tune_step, step);
    take_text(s.clarifier_freq, clarifier);
    if (clarifier_on == 0 || clarifier_on == 1) s.clarifier_state = clarifier_on;
    s.split_slot = split_slot;
    if (band >= 0 && band <= 3) s.band_indicator = band;
    if (channel >= 0 && channel <= 9) s.memory_digit[0] = static_cast<char>('0' + channel);
    if (target == 0 || target == 1) s.step_target = target;
    return true;
}

// This build loads only its own SnapShots.
bool snapshot_header_accepted(const char* kind, const char* tag) {
    return std::strcmp(kind, SNAPSHOT_KIND) == 0 && std::strcmp(tag, file_model().program_tag) == 0;
}
