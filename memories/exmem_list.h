// The 100 extended memories and the index of the current one.
#pragma once

#include <cstdint>

#include "radio/frame_state.h"

constexpr int EXMEM_COUNT = 100;

extern ExMemEntry exmem_list[EXMEM_COUNT];
extern int16_t exmem_index;
