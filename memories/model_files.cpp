/*
 * Holds the installed model's file functions; constinit readies the slot before any dynamic
 * initializer runs.
 */
#include "memories/model_files.h"

#include "platform/installed.h"

namespace {

constinit Installed<const FileModel> installed("file model");

}  // namespace

const FileModel& file_model() {
    return installed.get();
}

void file_model_install(const FileModel& model) {
    installed.install(model);
}
