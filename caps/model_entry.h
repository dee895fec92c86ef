// One radio the build holds, as its model folder registers it: the name radiosim and the
// scripts give it, its program, the radio's name, and its capabilities.
#pragma once

#include "caps/radio_caps.h"

struct ModelEntry {
    const char* key;      // e.g. the model folder's name
    const char* program;  // the program's file in build/bin
    const char* radio;    // the radio's name, as the installer offers it
    const RadioCaps* caps;
};
