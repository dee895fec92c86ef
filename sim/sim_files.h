// The block log and the state file that radiosim keeps for its observers.
#pragma once

#include <cstdint>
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

// The log line of a 5-byte block that goes opcode last: the opcode, then the other bytes from
// the last sent to the first.
std::string log_block_line(const std::uint8_t* block);

// Replaces the file at path with the image as one line of hex digits (by rename, so a reader
// never sees half a file).
bool state_write(const std::string& path, const Bytes& image);

}  // namespace radiosim
