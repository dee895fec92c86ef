/*
 * Hands each part of a radio model to the module that uses it and keeps the shell's part here for
 * shell_model, which needs radio_model_install to have run.
 */
#include "shell/radio_model.h"

#include "caps/radio_caps.h"
#include "frames/frames.h"
#include "memories/exmem_frame.h"
#include "platform/installed.h"
#include "radio/memory_frame.h"
#include "radio/status_frame.h"

namespace {

constinit Installed<const ShellModel> installed("shell model");

// The QuickLog frame is left out, so redraw_frames does not touch it.
const FrameRedraw REDRAWN[] = {{&FrameFlags::status, status_frame_show},
                               {&FrameFlags::memory, memory_frame_show},
                               {&FrameFlags::exmem, exmem_frame_show}};

}  // namespace

void radio_model_install(const RadioModel& model) {
    installed.install(model.shell);
    frame_model_install(model.frames);
    file_model_install(model.files);
    exmem_model_install(model.exmems);
    quicklog_model_install(model.quicklog);
    radio_driver_install(model.driver);
    radio_caps_install(model.caps);
    frames_redraw_install(REDRAWN);
}

const ShellModel& shell_model() {
    return installed.get();
}
