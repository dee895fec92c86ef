// The mode names of the radios' session logs as ADIF modes and submodes, from the capabilities
// of the radios whose logs are read.
#pragma once

#include <span>
#include <string_view>

#include "caps/model_entry.h"

// Before any record is converted: the radios whose logs may be read.
void adif_radios_install(std::span<const ModelEntry> radios);
// The first of the radios' modes of that name; nullptr for a name none of them has.
const ModeCaps* adif_mode_of(std::string_view name);
