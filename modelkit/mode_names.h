// A model's mode names as a choice's items (ended by nullptr), taken from its capabilities.
#pragma once

#include <cstddef>

#include "caps/radio_caps.h"

template <std::size_t N>
struct ModeNames {
    const char* items[N + 1] = {};
    constexpr explicit ModeNames(const ModeCaps (&modes)[N]) {
        for (std::size_t i = 0; i < N; ++i) items[i] = modes[i].name;
    }
};
