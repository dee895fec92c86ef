// The simulated FT-767GX: 86-byte status image, echoed commands and status replies from the
// front of the image.
#pragma once

#include <memory>

#include "sim/model.h"

namespace radiosim {

std::unique_ptr<SimModel> ft767_sim_create();

}  // namespace radiosim
