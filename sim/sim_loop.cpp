#include "sim/sim_loop.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "sim/faults.h"

namespace radiosim {

namespace {

constexpr std::size_t IO_CHUNK = 512;
// How long the last answer before a vanish stays readable when the client sends nothing more.
constexpr Clock::duration VANISH_GRACE = std::chrono::seconds(1);

timespec timespec_until(Clock::time_point deadline, Clock::time_point now) {
    auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now).count();
    if (wait < 0) wait = 0;
    return timespec{static_cast<time_t>(wait / 1000000000), static_cast<long>(wait % 1000000000)};
}

}  // namespace

SimLoop::SimLoop(SimModel& model, const SimOptions& options, SimLog* log, Pty& pty, int wake_fd)
    : model_(model),
      options_(options),
      log_(log),
      pty_(pty),
      wake_fd_(wake_fd),
      stdin_watched_(!isatty(STDIN_FILENO)),
      reader_(model.block_size()) {}

void SimLoop::start() {
    const Clock::time_point now = Clock::now();
    tx_junk_queue(now);
    tx_flush(now);
}

void SimLoop::run() {
    for (;;) {
        Clock::time_point now = Clock::now();
        rx_deliver(now);
        tx_flush(now);
        vanish_check(now);

        pollfd fds[3] = {{wake_fd_, POLLIN, 0}, {-1, POLLIN, 0}, {-1, POLLIN, 0}};
        if (stdin_watched_) fds[1].fd = STDIN_FILENO;
        if (pty_.master >= 0) {
            fds[2].fd = pty_.master;
            if (tx_blocked_) fds[2].events |= POLLOUT;
        }
        Clock::time_point deadline;
        timespec wait{};
        bool timed = deadline_next(deadline);
        if (timed) wait = timespec_until(deadline, now);
        int ready = ppoll(fds, 3, timed ? &wait : nullptr, nullptr);
        if (ready < 0) {
            if (errno == EINTR) continue;
            std::fprintf(stderr, "radiosim: poll: %s\n", std::strerror(errno));
            return;
        }
        if (fds[0].revents) return;
        if (fds[1].revents & POLLNVAL) {
            stdin_watched_ = false;
        } else if (fds[1].revents) {
            char buf[IO_CHUNK];
            ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return;
        }
        now = Clock::now();
        if (fds[2].revents & POLLOUT) tx_blocked_ = false;
        if (fds[2].revents & POLLIN) {
            rx_read(now);
        } else if (fds[2].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            vanish();
        }
    }
}

void SimLoop::rx_read(Clock::time_point now) {
    std::uint8_t buf[IO_CHUNK];
    ssize_t n = read(pty_.master, buf, sizeof buf);
    if (n < 0) {
        if (errno != EINTR && errno != EAGAIN) vanish();
        return;
    }
    if (vanish_at_ && n > 0) {
        vanish();
        return;
    }
    for (ssize_t i = 0; i < n; ++i) {
        rx_.push_back({buf[i], options_.pace ? rx_clock_.next(now) : now});
    }
}

// Hands over the bytes whose wire time is past; none once the device is going away.
void SimLoop::rx_deliver(Clock::time_point now) {
    while (!rx_.empty() && rx_.front().at <= now && !vanish_pending_) {
        TimedByte byte = rx_.front();
        rx_.pop_front();
        if (reader_.add(byte.value, byte.at)) block_handle(reader_.block(), now);
    }
}

// Log and state are written before the answer goes out, so a client holding the answer can
// read both.
void SimLoop::block_handle(const std::uint8_t* block, Clock::time_point now) {
    ++blocks_;
    if (log_) log_->line(model_.block_log_line(block));
    Answer answer;
    if (!fault_silent(options_.faults, blocks_)) answer = model_.block_answer(block);
    if (fault_power_cycle_due(options_.faults, blocks_)) model_.power_cycle();
    if (!options_.state_path.empty() && !state_write(options_.state_path, model_.image()) &&
        !state_error_shown_) {
        std::fprintf(stderr, "radiosim: cannot write %s\n", options_.state_path.c_str());
        state_error_shown_ = true;
    }
    fault_shape(options_.faults, blocks_, answer);
    if (!answer.bytes.empty()) {
        tx_queue(answer.bytes, now);
        tx_junk_queue(now);
    }
    if (fault_vanish_due(options_.faults, blocks_)) vanish_pending_ = true;
}

void SimLoop::tx_queue(const Bytes& bytes, Clock::time_point now) {
    for (std::uint8_t byte : bytes) {
        tx_.push_back({byte, options_.pace ? tx_clock_.next(now) : now});
    }
}

// Junk goes out together with the byte before it: it stands for bytes already waiting in the
// client's receiver when the client sends its next block.
void SimLoop::tx_junk_queue(Clock::time_point now) {
    Clock::time_point at = tx_.empty() ? now : tx_.back().at;
    for (std::uint64_t i = 0; i < options_.faults.stale; ++i) tx_.push_back({STALE_BYTE, at});
}

void SimLoop::tx_flush(Clock::time_point now) {
    if (pty_.master < 0 || tx_blocked_) return;
    std::uint8_t buf[IO_CHUNK];
    std::size_t due = 0;
    while (due < tx_.size() && due < IO_CHUNK && tx_[due].at <= now) {
        buf[due] = tx_[due].value;
        ++due;
    }
    if (due == 0) return;
    ssize_t n = write(pty_.master, buf, due);
    if (n < 0) {
        if (errno == EAGAIN) {
            tx_blocked_ = true;
        } else if (errno != EINTR) {
            std::fprintf(stderr, "radiosim: write: %s\n", std::strerror(errno));
            tx_.clear();
        }
        return;
    }
    tx_.erase(tx_.begin(), tx_.begin() + n);
    if (static_cast<std::size_t>(n) < due) tx_blocked_ = true;
}

// The earliest moment something is due: a received byte through the wire or a byte to send.
bool SimLoop::deadline_next(Clock::time_point& deadline) const {
    bool timed = false;
    if (!rx_.empty()) {
        deadline = rx_.front().at;
        timed = true;
    }
    if (!tx_.empty() && !tx_blocked_ && (!timed || tx_.front().at < deadline)) {
        deadline = tx_.front().at;
        timed = true;
    }
    if (vanish_at_ && (!timed || *vanish_at_ < deadline)) {
        deadline = *vanish_at_;
        timed = true;
    }
    return timed;
}

// Once the answer to the last block is out, the device goes away as soon as the client sends
// anything more (so a client that reads its answers always gets the last one), or after a grace.
void SimLoop::vanish_check(Clock::time_point now) {
    if (vanish_pending_ && !vanish_at_ && tx_.empty()) vanish_at_ = now + VANISH_GRACE;
    if (vanish_at_ && (now >= *vanish_at_ || !rx_.empty())) vanish();
}

// The device goes away: master and own slave closed, clients see a hangup.
void SimLoop::vanish() {
    pty_close(pty_);
    rx_.clear();
    tx_.clear();
    tx_blocked_ = false;
    vanish_pending_ = false;
    vanish_at_.reset();
}

}  // namespace radiosim
