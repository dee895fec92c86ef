// install: the installer with every radio program the build holds.
#include <vector>

#include "installer/install_run.h"
#include "models/registry.h"

int main(int argc, char** argv) {
    std::vector<const char*> names, programs;
    for (const ModelEntry& model : MODEL_REGISTRY) {
        names.push_back(model.radio);
        programs.push_back(model.program);
    }
    names.push_back(nullptr);
    return install_run(argc, argv, {names.data(), programs.data(), MODEL_REGISTRY_FIRST});
}
