// The block log and the state file that radiosim keeps for its observers.
#pragma once

#include <cstdio>
#include <string>

#include "sim/model.h"

namespace radiosim {

// Appends one flushed line per block.
class SimLog {
public:
    SimLog() = default;
    SimLog(const SimLog&) = delete;
    SimLog& operator=(const SimLog&) = delete;
    ~SimLog();

    bool open(const std::string& path);
    void line(const std::string& text);

private:
    std::FILE* file_ = nullptr;
};

// Replaces the file at path with the image as one line of hex digits (by rename, so a reader
// never sees half a file).
bool state_write(const std::string& path, const Bytes& image);

}  // namespace radiosim
