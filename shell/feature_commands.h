// The commands the menus take from the SnapShot, ExMem and QuickLog features. An entry left
// empty shows the not-implemented box from its menu item; an empty frame function is skipped
// where a menu opens its frame and by redraw_frames.
#pragma once

#include "memories/exmem_frame.h"
#include "memories/exmem_list_ops.h"
#include "memories/exmem_scan.h"
#include "quicklog/quicklog_frame.h"
#include "quicklog/session_log.h"

struct FeatureCommands {
    void (*snapshot_load)();
    void (*snapshot_save)();
    void (*exmem_init)();  // the extended-memory list at start-up
    void (*exmem_edit)();
    void (*exmem_scan)(int automatic);
    void (*exmem_clear_list)();
    void (*exmem_file_load)();
    void (*exmem_file_save)();
    void (*exmem_frame_show)(int open);
    void (*log_entry_create)();
    void (*log_entry_modify)();
    void (*log_entry_update)();
    void (*log_entry_write)();
    void (*quicklog_frame_show)(int open);
};

inline constexpr FeatureCommands FEATURES{
    .exmem_init = exmem_init,
    .exmem_edit = exmem_edit,
    .exmem_scan = exmem_scan,
    .exmem_clear_list = exmem_clear_list,
    .exmem_frame_show = exmem_frame_show,
    .log_entry_create = log_entry_create,
    .log_entry_modify = log_entry_modify,
    .log_entry_update = log_entry_update,
    .log_entry_write = log_entry_write,
    .quicklog_frame_show = quicklog_frame_show,
};
