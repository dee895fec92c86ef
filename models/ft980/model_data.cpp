// The FT-980 program's model: its texts, mode names, Update menu, start values, and the parts
// of the other files put together for the shared application.
#include "modelkit/start_values.h"
#include "models/ft980/ft980_driver.h"
#include "models/ft980/ft980_model.h"
#include "radio/update_modes.h"

namespace {

constexpr int MODE_AMW = 4;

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
    .status_panel = &status_frame.panel,
    .status_step_fields = status_frame.step_fields,
    .memory_panel = &memory_rows.panel,
    .defaults_load = [] { mode_row_defaults_load(MODE_AMW); },
    .status_refresh = model_status_refresh,
    .current_vfo_row = model_current_vfo_row,
    .push = &FT980_PUSH,
};

const FileModel FILES = {
    .program_tag = "TORVA980/v0.95",
    .row_write = mode_row_write,
    .row_read = mode_row_read,
    .snapshot_rows = mode_row_snapshot_rows,
    .status_write = snapshot_status_write,
    .status_read = snapshot_status_read,
    .snapshot_header_accepted = snapshot_header_accepted,
};

const ExMemModel EXMEMS = {
    .greeting = &EXMEM_GREETING,
    .empty_entry = &EXMEM_EMPTY_ENTRY,
    .panel = &exmem_row.panel,
};

const QuickLogModel QUICKLOG = {
    .mode_menu = &MODE_MENU,
    .frequency = "14.310.00",
    .station = "Vard/Yaesu USA",
    .qsl_text = "QSL to: Torva Radio Software, QSL Desk, P.O. Box 980, Harbour Town",
    .remark = "        Logged with TORVA980 Version 0.95 from Torva Radio Software",
    .record_separators = {" ", "  ", "  ", " ", " ", " ", " ", " ", "  ", "\n", "\n", "\n\n"},
};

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
