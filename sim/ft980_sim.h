// The simulated FT-980: 148-byte status image, echoed commands and status replies.
#pragma once

#include <memory>

#include "sim/model.h"

namespace radiosim {

std::unique_ptr<SimModel> ft980_sim_create();

}  // namespace radiosim
