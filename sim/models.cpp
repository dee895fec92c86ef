/*
 * Maps model names to the functions that create them, and builds the name list and the combined
 * option text from the same table. A model missing from the table can be neither created nor
 * listed in the usage.
 */
#include "sim/ft747_sim.h"
#include "sim/ft757_sim.h"
#include "sim/ft757ii_sim.h"
#include "sim/ft767_sim.h"
#include "sim/ft980_sim.h"
#include "sim/model.h"

namespace radiosim {

namespace {

struct ModelEntry {
    const char* name;
    std::unique_ptr<SimModel> (*create)();
};

// Row order is the order in the usage text.
constexpr ModelEntry MODELS[] = {
    {"ft980", ft980_sim_create},
    {"ft747", ft747_sim_create},
    {"ft757ii", ft757ii_sim_create},
    {"ft757", ft757_sim_create},
    {"ft767", ft767_sim_create},
};

}  // namespace

std::unique_ptr<SimModel> sim_model_create(std::string_view name) {
    for (const ModelEntry& entry : MODELS) {
        if (name == entry.name) return entry.create();
    }
    return nullptr;
}

// Each model is created only to ask for its text, which is appended before the temporary is
// destroyed.
std::string sim_model_usages() {
    std::string text;
    for (const ModelEntry& entry : MODELS) text += entry.create()->option_usage();
    return text;
}

std::string sim_model_names() {
    std::string names;
    for (const ModelEntry& entry : MODELS) {
        if (!names.empty()) names += ' ';
        names += entry.name;
    }
    return names;
}

}  // namespace radiosim
