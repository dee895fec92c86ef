/*
 * Writes the two files observers read: a log that grows by flushed lines, and a state file
 * replaced whole each time.
 */
#include "sim/sim_files.h"

#include <cstdio>

namespace radiosim {

SimLog::~SimLog() {
    if (file_) std::fclose(file_);
}

bool SimLog::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void SimLog::line(const std::string& text) {
    if (!file_) return;
    std::fprintf(file_, "%s\n", text.c_str());
    std::fflush(file_);
}

std::string log_block_line(const std::uint8_t* block) {
    char line[32];
    // Five hex pairs, four blanks and the terminator need 15 bytes.
    std::snprintf(line, sizeof line, "%02X %02X %02X %02X %02X", block[4], block[3], block[2],
                  block[1], block[0]);
    return line;
}

bool state_write(const std::string& path, const Bytes& image) {
    // Beside the target, so the rename stays within one file system.
    std::string temp = path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "w");
    if (!file) return false;
    for (std::uint8_t byte : image) std::fprintf(file, "%02X", byte);
    std::fputc('\n', file);
    // fclose writes out what is still buffered; if that fails, the rename is skipped and the old
    // file stays.
    bool ok = std::fclose(file) == 0;
    return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace radiosim
