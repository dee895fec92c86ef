// The FT-980 program's texts, mode names, Update menu and start values.
#include <cstdio>
#include <cstring>

#include "radio/frame_state.h"
#include "radio/model.h"
#include "radio/update_modes.h"

const ModelTexts model_texts = {
    .program_name = "TORVA980",
    .splash = {"TORVA980", "For Your Yaesu FT-980 Transceiver", "Version 0.95",
               "Torva Radio Software"},
    .program_tag = "TORVA980/v0.95",
    .repeater_item = "Repeater Control",
    .exmem_file_items = {"Load ExMem File", "Save ExMem File"},
};

const char* const MODE_NAMES[] = {"LSB", "USB", "CWW", "CWN", "AMW", "AMN", "FSK", "FM", nullptr};
const MenuItems MODE_MENU{MODE_NAMES};

namespace {

const char* const UPDATE_ITEMS[] = {"Image -> Radio Update", "Radio -> Image Update",
                                    "Automatic Update", "Delayed Update", nullptr};

constexpr int MODE_AMW = 4;

void row_set(ExMemEntry& row, const char* freq) {
    std::snprintf(row.freq, sizeof row.freq, "%s", freq);
    row.mode = MODE_AMW;
    std::memset(row.comment, ' ', COMMENT_LENGTH);
    row.comment[COMMENT_LENGTH] = '\0';
}

}  // namespace

const MenuItems UPDATE_MENU{UPDATE_ITEMS, "[Update]"};
const ModelCommand UPDATE_COMMANDS[] = {image_to_radio_update, radio_to_image_update,
                                        automatic_update, delayed_update};

const int STATUS_SEPARATOR_COLUMNS[] = {11, 15, 19, 23, 37, 53, 0};

void model_defaults_load() {
    StatusFrameState& s = status_frame_state;
    row_set(s.band_rows[0], "03.015.56");
    row_set(s.band_rows[1], "07.214.56");
    row_set(s.memory_row, "14.000.00");
    s.clarifier_state = 0;
    std::strcpy(s.clarifier_freq, "07.214.56");
    s.split_index = 0;
    s.split_slot = 0;
    std::strcpy(s.tx_offset, "+00.000.00");
    s.band_indicator = 0;
    std::strcpy(s.tune_step, "01.000.00");
    std::strcpy(s.memory_digit, "4");
    s.memory_index = 4;
    s.fsk_shift_index = 0;
    s.step_target = 0;
    std::strcpy(s.rx_freq, "03.015.56");
    s.rx_mode = MODE_AMW;
    std::strcpy(s.tx_freq, "03.015.56");
    s.tx_mode = MODE_AMW;
    for (int n = 0; n < MEMORY_TABLE_SIZE; ++n) {
        char freq[FREQ_TEXT_CHARS + 1];
        std::snprintf(freq, sizeof freq, "1%d.000.00", n);
        row_set(memory_table[n], freq);
    }
}
