// The simulated FT-757GX: it only receives. Toggles, steps, the VFO/memory exchange and the
// frequency change its state, which only the state file shows.
#pragma once

#include <memory>

#include "sim/model.h"

namespace radiosim {

std::unique_ptr<SimModel> ft757_sim_create();

}  // namespace radiosim
