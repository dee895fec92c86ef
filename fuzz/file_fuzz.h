// What the fuzz targets of the file readers share: the model their program runs, installed
// once, and the check of one input: a load with a fault leaves the state as it was, and a save
// loads back to the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "memories/file_load.h"
#include TORVA_MODEL_HEADER

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    radio_model_install(TORVA_MODEL);
    return 0;
}

inline void file_fuzz_check(const uint8_t* data, size_t size, FileLoad (*load)(std::string_view),
                            std::string (*save)()) {
    const std::string start = save();
    const FileLoad first = load(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string saved = save();
    if (first.fault != FileFault::NONE && saved != start) __builtin_trap();
    if (load(saved).fault != FileFault::NONE || save() != saved) __builtin_trap();
}
