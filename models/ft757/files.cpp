// FT-757GX file rows: the frequency text, a comma and exactly 60 comment characters. A
// frequency word that is not MM.KKK.HH is not taken: the field keeps its value.
#include <cstring>

#include "modelkit/mode_rows.h"
#include "models/ft757/ft757_model.h"

void ft757_row_write(std::string& file, const ExMemEntry& entry) {
    file_print(file, "%9s,%60s\r\n", entry.freq, entry.comment);
}

bool ft757_row_read(FileScan& file, ExMemEntry& entry) {
    char freq[MODE_ROW_FREQ_CHARS + 1] = "";
    constexpr int FIELDS = 2;
    if (file.scan("%9s,%60c\r\n", {scan_word(freq), scan_chars(entry.comment)}) != FIELDS)
        return false;
    if (mode_row_freq_ok(freq)) std::memcpy(entry.freq, freq, sizeof freq);
    return true;
}
