/*
 * Fills the shared frame state and memory table with start values, taking the comment length and
 * channel count from frame_model(), which must therefore be the right model before the call. The
 * two Extended Memory entries are built from constants alone and do not depend on it.
 */
#include "modelkit/start_values.h"

#include <cstring>

#include "modelkit/mode_rows.h"
#include "radio/model.h"

void mode_row_defaults_load(int mode, int first_channel) {
    const int length = frame_model().comment_length;
    StatusFrameState& s = status_frame_state;
    s.band_rows[0] = row_of("03.015.56", mode, "", length);
    s.band_rows[1] = row_of("07.214.56", mode, "", length);
    s.memory_row = row_of("14.000.00", mode, "", length);
    s.clarifier_state = 0;
    std::strcpy(s.clarifier_freq, "07.214.56");
    s.split_index = 0;
    std::strcpy(s.tx_offset, "+00.000.00");
    s.band_indicator = 0;
    std::strcpy(s.tune_step, "01.000.00");
    std::strcpy(s.memory_digit, "4");
    // The same channel as memory_digit above; the two change together.
    s.memory_index = 4;
    s.coverage_index = 0;
    s.step_target = 0;
    std::strcpy(s.rx_freq, "03.015.56");
    s.rx_mode = mode;
    std::strcpy(s.tx_freq, "03.015.56");
    s.tx_mode = mode;
    for (int n = 0; n < frame_model().memory_count; ++n) {
        char freq[] = "10.000.00";  // channel n: 1n.000.00
        // One digit is replaced, so first_channel + n must stay within 0 to 9: first_channel 1 and
        // n 2 give "13.000.00".
        freq[1] = static_cast<char>('0' + first_channel + n);
        memory_table[n] = row_of(freq, mode, "", length);
    }
}

const ExMemEntry MODE_ROW_EXMEM_GREETING =
    row_of("07.310.00", MODE_ROW_START_MODE, "Extended memories give you 100-channel ability",
           MODE_ROW_COMMENT_LENGTH);
const ExMemEntry MODE_ROW_EXMEM_EMPTY =
    row_of("01.000.00", MODE_ROW_EMPTY_MODE, "~", MODE_ROW_COMMENT_LENGTH);
