// The extended-memory list as far as Copy and Swap reach it: the entries and the current index.
#pragma once

#include <cstdint>

#include "radio/frame_state.h"

constexpr int EXMEM_COUNT = 100;

extern ExMemEntry exmem_list[EXMEM_COUNT];
extern int16_t exmem_index;
