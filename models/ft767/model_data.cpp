// The FT-767GX program's model: its texts, mode and tone names, start values, and the parts of
// the other files put together for the shared application.
#include <cstring>

#include "memories/snapshot_header.h"
#include "modelkit/caps_names.h"
#include "modelkit/mode_rows.h"
#include "modelkit/shared_texts.h"
#include "modelkit/start_values.h"
#include "modelkit/two_vfo_frames.h"
#include "models/ft767/ft767_caps.h"
#include "models/ft767/ft767_driver.h"
#include "models/ft767/ft767_model.h"

namespace {

// The menu names come from the capability tables, so a mode or tone number in an entry is a row
// index there. Reordering a table changes what stored numbers mean.
constexpr CapsNames MODE_NAMES{FT767_MODES};
constexpr CapsNames TONE_NAMES{FT767_TONES};
// The index of the AM row in FT767_MODES; it has to move with that row.
constexpr int MODE_AM = 3;

MemoryRowsPanel memory_rows(FT767_ROW_LAYOUT, CHANNEL_LABELS_0_TO_9, FT767_TABLE_CHANNELS);
ExMemRowPanel exmem_row(FT767_ROW_LAYOUT);

const ShellModel SHELL = {
    .program_name = "TORVA767",
    .splash = {"TORVA767", "For Your Yaesu FT-767GX Transceiver", "Version 0.95",
               "Torva Radio Software"},
    .repeater_item = "Repeater Operation",
    .exmem_file_items = {"Load ExMem File", "Save ExMem File"},
    .update_items = FOUR_UPDATE_ITEMS,
    .update_menu_redraws_status = false,
};

// A start entry: AM, no comment text, and tone left to row_of().
ExMemEntry row(const char* freq) {
    return row_of(freq, MODE_AM, "", FT767_COMMENT_LENGTH);
}

void defaults_load() {
    StatusFrameState& s = status_frame_state;
    // Cleared before anything is set, so fields not named below start at zero and nothing is left
    // from an earlier load.
    s = StatusFrameState{};
    ft767_frame_state = {};
    s.band_rows[0] = row("003.015.56");
    s.band_rows[1] = row("007.214.56");
    s.memory_row = row("007.000.00");
    std::strcpy(s.clarifier_freq, "007.214.56");
    std::strcpy(s.tx_offset, "+000.000.00");
    std::strcpy(s.tune_step, "01.000.00");
    // The same channel twice, as text and as a number; change both together.
    std::strcpy(s.memory_digit, "4");
    s.memory_index = 4;
    // RX and TX both start on the frequency and mode of band_rows[0], so the frame agrees with
    // that row.
    std::strcpy(s.rx_freq, "003.015.56");
    s.rx_mode = MODE_AM;
    std::strcpy(s.tx_freq, "003.015.56");
    s.tx_mode = MODE_AM;
    for (int n = 0; n < FT767_TABLE_CHANNELS; ++n) {
        // An array, not a pointer to the literal, because its third character is overwritten: n =
        // 7 gives "017.000.00". One character is replaced, so this works for channels 0 to 9 only.
        char freq[] = "010.000.00";  // channel n: 01n.000.00
        freq[2] = static_cast<char>('0' + n);
        memory_table[n] = row(freq);
    }
}

const FrameModel FRAMES = {
    .mode_menu = &FT767_MODE_MENU,
    .memory_count = FT767_TABLE_CHANNELS,
    .first_channel = 0,
    .comment_length = FT767_COMMENT_LENGTH,
    .loads_offline = false,
    .memory_frame_yields = false,
    .status_separator_columns = FT767_SEPARATOR_COLUMNS,
    .status_panel = &ft767_status_panel,
    .status_step_fields = FT767_STEP_FIELDS,
    .memory_panel = &memory_rows.panel,
    .defaults_load = defaults_load,
    .status_refresh = ft767_status_refresh,
    .push = &FT767_PUSH,
};

// Each writer and reader share one format: a row is read back only if all four fields scan, the
// status block only if all eight do. Change both sides together, or saved files stop loading.
const FileModel FILES = {
    .program_tag = "TORVA767/v0.95",
    .row_write = ft767_row_write,
    .row_read = ft767_row_read,
    .snapshot_rows = mode_row_snapshot_rows,
    .status_write = ft767_status_write,
    .status_read = ft767_status_read,
    .snapshot_header_accepted =
        [](const char* kind, const char* tag) {
            return header_tag_not_newer(SNAPSHOT_KIND, kind, tag);
        },
};

// The comment has 46 characters and must stay within FT767_COMMENT_LENGTH, the width of the
// comment field in the files.
const ExMemEntry GREETING = row_of("007.310.00", MODE_AM,
                                   "Extended memories give you 100-channel ability",
                                   FT767_COMMENT_LENGTH);
// Mode 0 is LSB, the first row of FT767_MODES.
const ExMemEntry EMPTY_ENTRY = row_of("001.000.00", 0, "~", FT767_COMMENT_LENGTH);
const ExMemModel EXMEMS = {
    .greeting = &GREETING, .empty_entry = &EMPTY_ENTRY, .panel = &exmem_row.panel};

// A function, so that the frequency can be replaced in a copy before the constant QUICKLOG is
// initialised from it.
QuickLogModel quicklog_of_767() {
    QuickLogModel log = quicklog_of(
        &FT767_MODE_MENU, "        Logged with TORVA767 Version 0.95 from Torva Radio Software");
    log.frequency = "147.310.00";
    return log;
}
const QuickLogModel QUICKLOG = quicklog_of_767();

}  // namespace

// Outside the unnamed namespace because ft767_model.h declares these for the model's other files.
const MenuItems FT767_MODE_MENU{MODE_NAMES.items};
const MenuItems FT767_TONE_MENU{TONE_NAMES.items};
// The mask's '#' stand where DDD.DDD.DD has its dots. The columns leave one blank between fields:
// frequency 9 to 18, mode 20 to 22, tone 24 to 28, and 50 comment characters from 30 to 79. A
// longer mode or tone name would run into its neighbour.
const RowLayout FT767_ROW_LAYOUT = {.freq_mask = "...#...#..",
                                    .modes = &FT767_MODE_MENU,
                                    .freq_column = 9,
                                    .mode_column = 20,
                                    .comment_column = 30,
                                    .tones = &FT767_TONE_MENU,
                                    .tone_column = 24};

// Defined last, after the parts it is put together from, since globals in one file are initialised
// from top to bottom. The driver comes from a function call, so it does not depend on the order
// between files.
const RadioModel FT767_MODEL = {
    .shell = SHELL,
    .frames = FRAMES,
    .files = FILES,
    .exmems = EXMEMS,
    .quicklog = QUICKLOG,
    .driver = ft767_driver(),
    .caps = FT767_CAPS,
};
