/*
 * Keeps the installed frame model and hands it to the radio frames.
 */
#include "radio/model.h"

#include "platform/installed.h"

namespace {

constinit Installed<const FrameModel> installed("frame model");

}  // namespace

const FrameModel& frame_model() {
    return installed.get();
}

void frame_model_install(const FrameModel& model) {
    installed.install(model);
}
