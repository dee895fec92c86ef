// Wire timing at 4800 baud with 8 data bits and 2 stop bits: 11 bit times a byte.
#pragma once

#include <algorithm>
#include <chrono>

namespace radiosim {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration WIRE_BYTE_TIME = std::chrono::nanoseconds(11LL * 1000000000 / 4800);

// When each byte of a stream is through the wire: bytes follow each other back to back, and a
// byte handed over at now starts at once when the line is idle.
class WireClock {
public:
    Clock::time_point next(Clock::time_point now) {
        end_ = std::max(now, end_) + WIRE_BYTE_TIME;
        return end_;
    }

private:
    Clock::time_point end_{};
};

}  // namespace radiosim
