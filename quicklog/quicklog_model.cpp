/*
 * Holds the QuickLog's model; installing one also hands its mode names to the panel and loads the
 * start entry.
 */
#include "quicklog/quicklog_model.h"

#include "platform/installed.h"
#include "quicklog/log_entry.h"
#include "quicklog/quicklog_panel.h"

namespace {

constinit Installed<const QuickLogModel> installed("QuickLog model");

}  // namespace

const QuickLogModel& quicklog_model() {
    return installed.get();
}

void quicklog_model_install(const QuickLogModel& model) {
    installed.install(model);
    quicklog_mode_items = *model.mode_menu;
    // Must follow the install, because log_entry_initial reads the model back.
    log_entry = log_entry_initial();
}
