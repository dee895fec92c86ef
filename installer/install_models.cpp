/*
 * Keeps the offered radio programs for the form; before install_models_set the choice is an empty
 * list. Just the pointers are copied, so the caller's arrays must outlive their use.
 */
#include "installer/install_models.h"

namespace {

constexpr const char* NO_NAMES[] = {nullptr};
InstallModels installed{NO_NAMES, NO_NAMES, 0};

}  // namespace

const InstallModels& install_models() {
    return installed;
}

void install_models_set(const InstallModels& models) {
    installed = models;
}
