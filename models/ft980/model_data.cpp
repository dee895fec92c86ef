// The FT-980 program's model: its texts, mode names, Update menu, start values, and the parts
// of the other files put together for the shared application.
#include "modelkit/caps_names.h"
#include "modelkit/shared_texts.h"
#include "modelkit/start_values.h"
#include "models/ft980/ft980_caps.h"
#include "models/ft980/ft980_driver.h"
#include "models/ft980/ft980_model.h"

namespace {

// Fixed at compile time from FT980_MODES, so the items MODE_MENU is built from below are ready
// before any run-time initialisation.
constexpr CapsNames MODE_NAMES{FT980_MODES};

const ShellModel SHELL = {
    .program_name = "TORVA980",
    .splash = {"TORVA980", "For Your Yaesu FT-980 Transceiver", "Version 0.95",
               "Torva Radio Software"},
    .repeater_item = "Repeater Control",
    .exmem_file_items = {"Load ExMem File", "Save ExMem File"},
    .update_items = FOUR_UPDATE_ITEMS,
};

const FrameModel FRAMES = {
    .mode_menu = &MODE_MENU,
    .memory_count = MEMORY_TABLE_SIZE,
    .first_channel = 0,
    .comment_length = COMMENT_LENGTH,
    .loads_offline = false,
    .memory_frame_yields = false,
    .status_separator_columns = STATUS_PANEL_SEPARATORS,
    .status_panel = &status_frame.panel,
    .status_step_fields = status_frame.step_fields,
    .memory_panel = &memory_rows.panel,
    .defaults_load =
        [] {
            mode_row_defaults_load(MODE_ROW_START_MODE);
            // The model's own fields are cleared separately from the shared rows. Shift index 0
            // then selects the first entry of the Fsk menu, " 0 ".
            ft980_frame_state = {};
        },
    .status_refresh = model_status_refresh,
    .push = &FT980_PUSH,
};

// snapshot_header_accepted compares a file's tag with program_tag character for character, so
// changing this text makes the program refuse SnapShots that carry the old one.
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
    .greeting = &MODE_ROW_EXMEM_GREETING,
    .empty_entry = &MODE_ROW_EXMEM_EMPTY,
    .panel = &exmem_row.panel,
};

// The version is also spelled out in SHELL, in FILES and in quicklog_data.cpp. Nothing ties these
// texts together, so a new version number has to be entered in each.
const QuickLogModel QUICKLOG =
    quicklog_of(&MODE_MENU, "        Logged with TORVA980 Version 0.95 from Torva Radio Software");

}  // namespace

const MenuItems MODE_MENU{MODE_NAMES.items};

// Stands last because objects in one file are initialised in order of definition: the parts named
// here are ready when this one reads them.
const RadioModel FT980_MODEL = {
    .shell = SHELL,
    .frames = FRAMES,
    .files = FILES,
    .exmems = EXMEMS,
    .quicklog = QUICKLOG,
    .driver = ft980_driver(),
    .caps = FT980_CAPS,
};
