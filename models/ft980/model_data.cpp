// The FT-980 program's model: its texts, mode names, Update menu, start values, and the parts
// of the other files put together for the shared application.
#include <cstdio>
#include <cstring>

#include "models/ft980/ft980_driver.h"
#include "models/ft980/ft980_model.h"
#include "radio/update_modes.h"

namespace {

const char* const MODE_NAMES[] = {"LSB", "USB", "CWW", "CWN", "AMW", "AMN", "FSK", "FM", nullptr};

const UpdateItem UPDATE_ITEMS[] = {
    {"Image -> Radio Update", image_to_radio_update},
    {"Radio -> Image Update", radio_to_image_update},
    {"Automatic Update", automatic_update},
    {"Delayed Update", delayed_update},
};

const ShellModel SHELL = {
    .program_name = "TORVA980",
    .splash = {"TORVA980", "For Your Yaesu FT-980 Transceiver", "Version 0.95",
               "Torva Radio Software"},
    .repeater_item = "Repeater Control",
    .exmem_file_items = {"Load ExMem File", "Save ExMem File"},
    .update_items = UPDATE_ITEMS,
};

const FrameModel FRAMES = {
    .mode_menu = &MODE_MENU,
    .memory_count = MEMORY_TABLE_SIZE,
    .comment_length = COMMENT_LENGTH,
    .loads_offline = false,
    .memory_frame_yields = false,
    .status_separator_columns = STATUS_SEPARATOR_COLUMNS,
    .status_panel = &status_panel,
    .status_step_fields = STATUS_STEP_FIELDS,
    .memory_panel = &memory_panel,
    .defaults_load = model_defaults_load,
    .status_refresh = model_status_refresh,
    .current_vfo_row = model_current_vfo_row,
    .push = &FT980_PUSH,
};

const FileModel FILES = {
    .program_tag = "TORVA980/v0.95",
    .row_write = file_row_write,
    .row_read = file_row_read,
    .snapshot_rows = snapshot_rows,
    .status_write = snapshot_status_write,
    .status_read = snapshot_status_read,
    .snapshot_header_accepted = snapshot_header_accepted,
};

const ExMemModel EXMEMS = {
    .greeting = &EXMEM_GREETING,
    .empty_entry = &EXMEM_EMPTY_ENTRY,
    .panel = &exmem_panel,
};

const QuickLogModel QUICKLOG = {
    .mode_menu = &MODE_MENU,
    .frequency = "14.310.00",
    .station = "Vard/Yaesu USA",
    .qsl_text = "QSL to: Torva Radio Software, QSL Desk, P.O. Box 980, Harbour Town",
    .remark = "        Logged with TORVA980 Version 0.95 from Torva Radio Software",
    .record_separators = {" ", "  ", "  ", " ", " ", " ", " ", " ", "  ", "\n", "\n", "\n\n"},
};

constexpr int MODE_AMW = 4;

void row_set(ExMemEntry& row, const char* freq) {
    std::snprintf(row.freq, sizeof row.freq, "%s", freq);
    row.mode = MODE_AMW;
    std::memset(row.comment, ' ', COMMENT_LENGTH);
    row.comment[COMMENT_LENGTH] = '\0';
}

}  // namespace

const MenuItems MODE_MENU{MODE_NAMES};
const int STATUS_SEPARATOR_COLUMNS[] = {11, 15, 19, 23, 37, 53, 0};

const RadioModel FT980_MODEL = {
    .shell = SHELL,
    .frames = FRAMES,
    .files = FILES,
    .exmems = EXMEMS,
    .quicklog = QUICKLOG,
    .driver = ft980_driver(),
};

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
