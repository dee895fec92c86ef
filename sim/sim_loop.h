// The simulator's event loop: bytes in from the pty, blocks to the model, answers out, with
// the wire faults and the optional 4800 baud pacing. Every wait is one poll with a deadline.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "sim/block_reader.h"
#include "sim/model.h"
#include "sim/pty.h"
#include "sim/sim_files.h"
#include "sim/sim_options.h"
#include "sim/wire_clock.h"

namespace radiosim {

class SimLoop {
public:
    // wake_fd becomes readable when the loop must end (signal); log may be null.
    SimLoop(SimModel& model, const SimOptions& options, SimLog* log, Pty& pty, int wake_fd);
    // The junk of --stale put in the device before its path is announced, so that a client
    // finds it waiting.
    void start();
    // Runs until wake_fd is readable or stdin reaches its end. A terminal as stdin is not read:
    // a background job reading it would be stopped by SIGTTIN.
    void run();

private:
    struct TimedByte {
        std::uint8_t value;
        Clock::time_point at;
    };

    void rx_read(Clock::time_point now);
    void rx_deliver(Clock::time_point now);
    void block_handle(const std::uint8_t* block, Clock::time_point now);
    void tx_queue(const Bytes& bytes, Clock::time_point now);
    void tx_junk_queue(Clock::time_point now);
    void tx_flush(Clock::time_point now);
    bool deadline_next(Clock::time_point& deadline) const;
    void vanish_check(Clock::time_point now);
    void vanish();

    SimModel& model_;
    const SimOptions& options_;
    SimLog* log_;
    Pty& pty_;
    int wake_fd_;
    bool stdin_watched_;
    std::deque<TimedByte> rx_, tx_;
    WireClock rx_clock_, tx_clock_;
    BlockReader reader_;
    std::uint64_t blocks_ = 0;
    bool tx_blocked_ = false;
    bool vanish_pending_ = false;
    std::optional<Clock::time_point> vanish_at_;
    bool state_error_shown_ = false;
};

}  // namespace radiosim
