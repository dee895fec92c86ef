// The FT-747GX program's model: its texts, mode names, Update menu, start values, and the parts
// of the other files put together for the shared application.
#include "memories/snapshot_header.h"
#include "modelkit/mode_rows.h"
#include "modelkit/shared_texts.h"
#include "modelkit/start_values.h"
#include "modelkit/two_vfo_files.h"
#include "modelkit/two_vfo_frames.h"
#include "modelkit/two_vfo_push.h"
#include "models/ft747/ft747_driver.h"
#include "models/ft747/ft747_model.h"
#include "models/ft747/ft747_operations.h"

namespace {

const char* const MODE_NAMES[] = {"LSB", "USB", "CWW", "CWN", "AMW", "AMN", "FMW", "FMN", nullptr};

const ShellModel SHELL = {
    .program_name = "TORVA747",
    .splash = {"TORVA747", "For Your Yaesu FT-747GX Transceiver", "Version 0.95",
               "Torva Radio Software"},
    .repeater_item = "Repeater Operation",
    .exmem_file_items = {"Load ExMems File", "Save ExMems File"},
    .update_items = FOUR_UPDATE_ITEMS,
};

const FrameModel FRAMES = {
    .mode_menu = &FT747_MODE_MENU,
    .memory_count = FT747_TABLE_CHANNELS,
    .comment_length = MODE_ROW_COMMENT_LENGTH,
    .loads_offline = false,
    .memory_frame_yields = true,
    .status_separator_columns = STATUS_PANEL_SEPARATORS,
    .status_panel = &ft747_status_frame.panel,
    .status_step_fields = ft747_status_frame.step_fields,
    .memory_panel = &ft747_memory_rows.panel,
    .defaults_load = [] { mode_row_defaults_load(MODE_ROW_START_MODE); },
    .status_refresh = two_vfo_status_refresh<FT747_RADIO, ft747_status_frame>,
    .current_vfo_row = ft747_current_vfo,
    .push = &TwoVfoPush<FT747_RADIO>::MODEL,
};

const FileModel FILES = {
    .program_tag = "TORVA747/v0.95",
    .row_write = mode_row_write,
    .row_read = mode_row_read,
    .snapshot_rows = mode_row_snapshot_rows,
    .status_write = two_vfo_status_write,
    .status_read = two_vfo_status_read,
    .snapshot_header_accepted =
        [](const char* kind, const char* tag) {
            return header_tag_not_newer(SNAPSHOT_KIND, kind, tag);
        },
};

const ExMemModel EXMEMS = {
    .greeting = &MODE_ROW_EXMEM_GREETING,
    .empty_entry = &MODE_ROW_EXMEM_EMPTY,
    .panel = &ft747_exmem_row.panel,
};

const QuickLogModel QUICKLOG =
    quicklog_of(&FT747_MODE_MENU, "        Logged with TORVA747 Version 0.95 from Torva Radio Software");

}  // namespace

const MenuItems FT747_MODE_MENU{MODE_NAMES};

const RadioModel FT747_MODEL = {
    .shell = SHELL,
    .frames = FRAMES,
    .files = FILES,
    .exmems = EXMEMS,
    .quicklog = QUICKLOG,
    .driver = ft747_driver(),
};
