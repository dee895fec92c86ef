// The simulated FT-747GX: no echo, no answer to commands, a 344-byte status reply.
#pragma once

#include <memory>

#include "sim/model.h"

namespace radiosim {

std::unique_ptr<SimModel> ft747_sim_create();

}  // namespace radiosim
