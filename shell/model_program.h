// One radio the build holds, as a program that serves every radio sees it: its registry entry
// and the whole model its radio program runs.
#pragma once

#include "caps/model_entry.h"
#include "shell/radio_model.h"

struct ModelProgram {
    const ModelEntry* entry;
    const RadioModel* model;
};
