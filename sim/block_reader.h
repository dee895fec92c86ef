// Gathers bytes into fixed-size blocks. A pause longer than the resync gap inside a block drops
// the bytes gathered so far, so a client that gave up halfway starts afresh with its next block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/wire_clock.h"

namespace radiosim {

constexpr Clock::duration BLOCK_RESYNC_GAP = std::chrono::milliseconds(500);

class BlockReader {
public:
    explicit BlockReader(std::size_t size) : block_(size) {}

    // Adds a byte that came in at time at; true when it completes a block (see block()).
    bool add(std::uint8_t byte, Clock::time_point at) {
        if (fill_ > 0 && at - last_ > BLOCK_RESYNC_GAP) fill_ = 0;
        last_ = at;
        block_[fill_++] = byte;
        if (fill_ < block_.size()) return false;
        fill_ = 0;
        return true;
    }

    const std::uint8_t* block() const { return block_.data(); }

private:
    std::vector<std::uint8_t> block_;
    std::size_t fill_ = 0;
    Clock::time_point last_{};
};

}  // namespace radiosim
