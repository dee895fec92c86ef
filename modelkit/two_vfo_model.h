// The parts of a two-VFO model with MM.KKK.HH rows: its panels, and its frame, file and ExMem
// parts from its panels, mode names and program tag, over the installed driver. The models differ
// only in those, in their texts and in their drivers.
#pragma once

#include "memories/snapshot_header.h"
#include "modelkit/mode_rows.h"
#include "modelkit/start_values.h"
#include "modelkit/two_vfo_files.h"
#include "modelkit/two_vfo_frames.h"
#include "modelkit/two_vfo_push.h"
#include "shell/radio_model.h"

template <TwoVfoScreens& S>
constexpr FrameModel two_vfo_frame_model(const MenuItems* modes) {
    return {
        .mode_menu = modes,
        .memory_count = TWO_VFO_TABLE_CHANNELS,
        .first_channel = 0,
        .comment_length = MODE_ROW_COMMENT_LENGTH,
        .loads_offline = false,
        .memory_frame_yields = false,
        .status_separator_columns = STATUS_PANEL_SEPARATORS,
        .status_panel = &S.status.panel,
        .status_step_fields = S.status.step_fields,
        .memory_panel = &S.memory.panel,
        .defaults_load = [] { mode_row_defaults_load(MODE_ROW_START_MODE); },
        .status_refresh = two_vfo_status_refresh<S>,
        .push = &TwoVfoPush::MODEL,
    };
}

// SnapShots of this program's tag and of older ones are taken.
constexpr FileModel two_vfo_file_model(const char* program_tag) {
    return {
        .program_tag = program_tag,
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
}

template <TwoVfoScreens& S>
constexpr ExMemModel two_vfo_exmem_model() {
    return {.greeting = &MODE_ROW_EXMEM_GREETING,
            .empty_entry = &MODE_ROW_EXMEM_EMPTY,
            .panel = &S.exmem.panel};
}
