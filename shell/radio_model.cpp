#include "shell/radio_model.h"

#include "platform/installed.h"

namespace {

Installed<const ShellModel> installed("shell model");

}  // namespace

void radio_model_install(const RadioModel& model) {
    installed.install(model.shell);
    frame_model_install(model.frames);
    file_model_install(model.files);
    exmem_model_install(model.exmems);
    quicklog_model_install(model.quicklog);
    radio_driver_install(model.driver);
}

const ShellModel& shell_model() {
    return installed.get();
}
