// The FT-980 SnapShot status block and header test.
#include <cstring>

#include "memories/model_files.h"
#include "memories/snapshot_header.h"
#include "radio/model.h"

void snapshot_status_write(std::string& file) {
    const StatusFrameState& s = status_frame_state;
    file_print(file, "%9s\r\n%10s\r\n%d,%d,%d,%d,%d,%d", s.tune_step, s.clarifier_freq,
               s.clarifier_state, s.split_slot, s.band_indicator, s.memory_digit[0] - '0',
               s.step_target, snapshot_reserved);
}

int snapshot_status_read(FileScan& file) {
    StatusFrameState& s = status_frame_state;
    // "%10s" may take one character more than the clarifier text holds; only its first 9 are kept.
    char clarifier[11];
    int channel = 0;
    const int stored =
        file.scan("%9s\r\n%10s\r\n%d,%d,%d,%d,%d,%d",
                  {scan_word(s.tune_step), scan_word(clarifier), scan_int(&s.clarifier_state),
                   scan_int(&s.split_slot), scan_int(&s.band_indicator), scan_int(&channel),
                   scan_int(&s.step_target), scan_int(&snapshot_reserved)});
    if (stored >= 2) {
        const size_t n = strnlen(clarifier, FREQ_TEXT_CHARS);
        std::memcpy(s.clarifier_freq, clarifier, n);
        s.clarifier_freq[n] = '\0';
    }
    if (stored >= 6) s.memory_digit[0] = static_cast<char>('0' + static_cast<unsigned>(channel));
    return stored;
}

// This build loads only its own SnapShots.
bool snapshot_header_accepted(const char* kind, const char* tag) {
    return std::strcmp(kind, SNAPSHOT_KIND) == 0 && std::strcmp(tag, model_texts.program_tag) == 0;
}
