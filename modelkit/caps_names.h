// A model's mode or tone names as a choice's items (ended by nullptr), taken from its
// capabilities.
#pragma once

#include <cstddef>

#include "caps/radio_caps.h"

template <typename Caps, std::size_t N>
struct CapsNames {
    const char* items[N + 1] = {};
    constexpr explicit CapsNames(const Caps (&caps)[N]) {
        for (std::size_t i = 0; i < N; ++i) items[i] = caps[i].name;
    }
};
