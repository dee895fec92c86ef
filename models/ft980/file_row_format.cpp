// FT-980 file rows: frequency text, mode index and the 55-character comment in single quotes.
// The comment runs to the last quote on its line, so blanks and quotes in it survive; a shorter
// one is padded with blanks. A frequency word that is not MM.KKK.HH or a mode outside the mode
// names is not taken: the field keeps its fixed length and its value.
#include <cstring>

#include "models/ft980/ft980_model.h"
#include "panel/menu.h"

bool file_freq_word_ok(const char* word) {
    static constexpr char LAYOUT[] = "99.999.99";
    for (int i = 0; LAYOUT[i]; ++i) {
        const bool digit = word[i] >= '0' && word[i] <= '9';
        if (LAYOUT[i] == '9' ? !digit : word[i] != LAYOUT[i]) return false;
    }
    return word[sizeof LAYOUT - 1] == '\0';
}

void file_row_write(std::string& file, const ExMemEntry& entry) {
    file_print(file, "%9s,%d,'%55s'\r\n", entry.freq, entry.mode, entry.comment);
}

bool file_row_read(FileScan& file, ExMemEntry& entry) {
    char freq[sizeof entry.freq] = "";
    int mode = 0;
    constexpr int FIELDS = 3;
    if (file.scan("%9s,%d,%55q\r\n",
                  {scan_word(freq), scan_int(&mode), scan_quoted(entry.comment)}) != FIELDS)
        return false;
    if (file_freq_word_ok(freq)) std::memcpy(entry.freq, freq, sizeof freq);
    if (mode >= 0 && mode < menu_item_count(&MODE_MENU)) entry.mode = mode;
    return true;
}
