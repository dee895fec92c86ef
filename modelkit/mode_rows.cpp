// The comment runs to the last quote on its line, so blanks and quotes in it survive; a shorter
// one is padded with blanks.
#include "modelkit/mode_rows.h"

#include <cstring>

#include "panel/menu.h"
#include "radio/model.h"

// Checks position by position: a 9 in LAYOUT demands a digit, any other character demands itself.
// A word that ends early fails at its terminator, so nothing behind it is read. "14.000.00"
// passes; "4.000.00" fails at its second character, where a digit is due.
bool mode_row_freq_ok(const char* word) {
    static constexpr char LAYOUT[] = "99.999.99";
    for (int i = 0; LAYOUT[i]; ++i) {
        const bool digit = word[i] >= '0' && word[i] <= '9';
        if (LAYOUT[i] == '9' ? !digit : word[i] != LAYOUT[i]) return false;
    }
    // sizeof counts LAYOUT's terminator, so this looks at index 9 and turns down words that go on
    // after nine good characters.
    return word[sizeof LAYOUT - 1] == '\0';
}

// The quotes are literal here, while mode_row_read takes them through %55q, so the two formats
// have to change together.
void mode_row_write(std::string& file, const ExMemEntry& entry) {
    file_print(file, "%9s,%d,'%55s'\r\n", entry.freq, entry.mode, entry.comment);
}

bool mode_row_read(FileScan& file, ExMemEntry& entry) {
    // Frequency and mode go through locals so that each can be checked before the entry takes it;
    // the comment is scanned straight into the entry.
    char freq[MODE_ROW_FREQ_CHARS + 1] = "";
    int mode = 0;
    constexpr int FIELDS = 3;
    if (file.scan("%9s,%d,%55q\r\n",
                  {scan_word(freq), scan_int(&mode), scan_quoted(entry.comment)}) != FIELDS)
        return false;
    if (mode_row_freq_ok(freq)) std::memcpy(entry.freq, freq, sizeof freq);
    // The mode is judged apart from the frequency, and a refused value still leaves the row
    // counted as read. Only a short scan returns false.
    if (mode >= 0 && mode < menu_item_count(frame_model().mode_menu)) entry.mode = mode;
    return true;
}

std::span<ExMemEntry* const> mode_row_snapshot_rows() {
    StatusFrameState& s = status_frame_state;
    // Static, because the returned span points into this array and must stay valid after the call.
    static ExMemEntry* const ROWS[] = {
        &s.band_rows[0],  &s.band_rows[1],  &s.memory_row,     &memory_table[0], &memory_table[1],
        &memory_table[2], &memory_table[3], &memory_table[4], &memory_table[5], &memory_table[6],
        &memory_table[7], &memory_table[8], &memory_table[9]};
    constexpr size_t STATUS_ROWS = 3;
    // The table lists ten memory rows, so memory_count must not exceed 10. A model with ten
    // channels gets all 13 pointers.
    return std::span<ExMemEntry* const>(ROWS).first(STATUS_ROWS +
                                                     static_cast<size_t>(frame_model().memory_count));
}

void status_block_write(std::string& file, std::span<const int, STATUS_NUMBERS> n) {
    const StatusFrameState& s = status_frame_state;
    file_print(file, "%9s\r\n%10s\r\n%d,%d,%d,%d,%d,%d", s.tune_step, s.clarifier_freq, n[0], n[1],
               n[2], n[3], n[4], n[5]);
}

bool status_block_read(FileScan& file, std::span<const StatusNumber, STATUS_NUMBERS> numbers) {
    StatusFrameState& s = status_frame_state;
    // "%10s" may take one character more than the clarifier text holds.
    char step[MODE_ROW_FREQ_CHARS + 1] = "", clarifier[MODE_ROW_FREQ_CHARS + 2] = "";
    int n[STATUS_NUMBERS] = {};
    // Two words and six numbers make eight fields; with fewer, the function returns before any
    // field of the frame has changed.
    constexpr int FIELDS = 2 + STATUS_NUMBERS;
    if (file.scan("%9s\r\n%10s\r\n%d,%d,%d,%d,%d,%d",
                  {scan_word(step), scan_word(clarifier), scan_int(&n[0]), scan_int(&n[1]),
                   scan_int(&n[2]), scan_int(&n[3]), scan_int(&n[4]), scan_int(&n[5])}) != FIELDS)
        return false;
    // The check proves exactly nine characters, so the ten bytes copied end with the terminator. A
    // ten-character clarifier word fails it and is never cut short into the field.
    auto take_text = [](char* field, const char* text) {
        if (mode_row_freq_ok(text)) std::memcpy(field, text, MODE_ROW_FREQ_CHARS + 1);
    };
    take_text(s.tune_step, step);
    take_text(s.clarifier_freq, clarifier);
    // Each number is judged alone against its own inclusive bounds, so one bad value does not hold
    // back the others.
    for (int i = 0; i < STATUS_NUMBERS; ++i)
        if (n[i] >= numbers[i].low && n[i] <= numbers[i].high) *numbers[i].value = n[i];
    return true;
}
