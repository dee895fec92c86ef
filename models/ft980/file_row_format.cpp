// FT-980 file rows: frequency text, mode index and the 55-character comment in single quotes.
// The comment is read by count, so blanks and quotes in it survive; the record keeps its
// terminator after the 55th character.
#include "memories/model_files.h"

void file_row_write(std::string& file, const ExMemEntry& entry) {
    file_print(file, "%9s,%d,'%55s'\r\n", entry.freq, entry.mode, entry.comment);
}

int file_row_read(FileScan& file, ExMemEntry& entry) {
    return file.scan("%9s,%d,'%55c'\r\n",
                     {scan_word(entry.freq), scan_int(&entry.mode), scan_chars(entry.comment)});
}
