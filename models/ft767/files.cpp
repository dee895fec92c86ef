// FT-767GX files: a row is the 10-character frequency text, the mode, the tone and exactly 50
// comment characters; the status block holds the tune step and the clarifier frequency, then
// Clarifier, Split, the VFO choice, the channel, the MEM-mode flag and the coverage. A value
// that is no frequency text or out of its range is not taken: the field keeps its value.
#include <climits>
#include <cstring>

#include "modelkit/mode_rows.h"
#include "models/ft767/ft767_driver.h"
#include "models/ft767/ft767_model.h"

namespace {

// DDD.DDD.DD
bool freq10_ok(const char* word) {
    static constexpr char LAYOUT[] = "999.999.99";
    for (int i = 0; LAYOUT[i]; ++i) {
        const bool digit = word[i] >= '0' && word[i] <= '9';
        if (LAYOUT[i] == '9' ? !digit : word[i] != LAYOUT[i]) return false;
    }
    return word[sizeof LAYOUT - 1] == '\0';
}

}  // namespace

void ft767_row_write(std::string& file, const ExMemEntry& entry) {
    file_print(file, "%10s,%d,%d,%50s\r\n", entry.freq, entry.mode, entry.tone, entry.comment);
}

bool ft767_row_read(FileScan& file, ExMemEntry& entry) {
    char freq[FREQ_TEXT_SIZE] = "";
    int mode = 0, tone = 0;
    char comment[FT767_COMMENT_LENGTH + 1] = "";
    constexpr int FIELDS = 4;
    if (file.scan("%10s,%d,%d,%50c\r\n", {scan_word(freq), scan_int(&mode), scan_int(&tone),
                                           scan_chars(comment)}) != FIELDS)
        return false;
    if (freq10_ok(freq)) std::memcpy(entry.freq, freq, sizeof freq);
    if (mode >= 0 && mode < FT767_MODE_COUNT) entry.mode = mode;
    if (tone >= 0 && tone < FT767_TONE_COUNT) entry.tone = tone;
    std::memcpy(entry.comment, comment, sizeof comment);
    return true;
}

void ft767_status_write(std::string& file) {
    const StatusFrameState& s = status_frame_state;
    file_print(file, "%10s\r\n%12s\r\n%d,%d,%d,%d,%d,%d", s.tune_step, s.clarifier_freq,
               s.clarifier_state, s.split_index, s.band_indicator, s.memory_digit[0] - '0',
               s.step_target, s.coverage_index);
}

bool ft767_status_read(FileScan& file) {
    StatusFrameState& s = status_frame_state;
    // The words as wide as the block writes them, and a terminator.
    char step[10 + 1] = "", clarifier[12 + 1] = "";
    int n[6] = {};
    constexpr int FIELDS = 8;
    if (file.scan("%10s\r\n%12s\r\n%d,%d,%d,%d,%d,%d",
                  {scan_word(step), scan_word(clarifier), scan_int(&n[0]), scan_int(&n[1]),
                   scan_int(&n[2]), scan_int(&n[3]), scan_int(&n[4]), scan_int(&n[5])}) != FIELDS)
        return false;
    if (mode_row_freq_ok(step)) std::memcpy(s.tune_step, step, MODE_ROW_FREQ_CHARS + 1);
    if (freq10_ok(clarifier)) std::memcpy(s.clarifier_freq, clarifier, FREQ_TEXT_SIZE);
    const StatusNumber numbers[] = {{&s.clarifier_state, 0, 1}, {&s.split_index, 0, 1},
                                    {&s.band_indicator, 0, 3}, {nullptr, 0, 9},
                                    {&s.step_target, 0, 1},    {&s.coverage_index, 0, 1}};
    for (int i = 0; i < 6; ++i) {
        if (n[i] < numbers[i].low || n[i] > numbers[i].high) continue;
        if (numbers[i].value)
            *numbers[i].value = n[i];
        else
            s.memory_digit[0] = static_cast<char>('0' + n[i]);
    }
    return true;
}
