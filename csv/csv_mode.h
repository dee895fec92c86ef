// The modes of the rows by the names memory-programming tools give them (the csv_mode of each
// of the model's modes): LSB, USB, CW, AM, FM, RTTY, a leading N for a narrow filter and W for a
// wide one (NFM, NAM, NCW, WFM).
#pragma once

#include <string_view>

#include "caps/radio_caps.h"

// The model's mode index for a tool's mode name, in any case: the mode of that name, or else the
// nearest, the same mode in the width the model has (NFM and WFM are FM where the model has one
// FM mode, NCW is CW where it has one CW mode, FM is NFM where it has a narrow FM alone); so the
// width is kept wherever the model has both. -1 where the model has no such mode at all.
int csv_mode_index(const RadioCaps& caps, std::string_view name);
