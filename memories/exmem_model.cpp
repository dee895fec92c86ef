/*
 * Hands out the extended memory model installed at start-up; constinit has its holder initialised
 * before any dynamic initialiser runs.
 */
#include "memories/exmem_model.h"

#include "platform/installed.h"

namespace {

constinit Installed<const ExMemModel> installed("extended memory model");

}  // namespace

const ExMemModel& exmem_model() {
    return installed.get();
}

void exmem_model_install(const ExMemModel& model) {
    installed.install(model);
}
