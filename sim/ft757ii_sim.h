// The simulated FT-757GX/II: no echo; opcodes 0x0E and 0x10 answered with the 75-byte status.
#pragma once

#include <memory>

#include "sim/model.h"

namespace radiosim {

std::unique_ptr<SimModel> ft757ii_sim_create();

}  // namespace radiosim
