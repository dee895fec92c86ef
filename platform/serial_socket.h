// A TCP connection to a serial server in raw mode (ser2net and the like): the line and its
// settings are the server's, so there is nothing to set, save or put back here. Bytes move with
// bounded waits in poll(), each written at once (TCP_NODELAY); a connection the server closed or
// lost is the link gone, never a signal (SIGPIPE) nor a readable end of file waited on again.
#pragma once

#include <cstdint>
#include <string>

#include "platform/serial_link.h"

class SerialSocket final : public SerialLink {
  public:
    SerialSocket() = default;
    ~SerialSocket() override { close(); }
    SerialSocket(const SerialSocket&) = delete;
    SerialSocket& operator=(const SerialSocket&) = delete;

    // Connects to HOST:PORT, each address the host has in turn, within CONNECT_TIMEOUT_MS in all.
    // False when the name is no such address, the host is unknown or no address takes the
    // connection; open_problem() then tells why. An attempt that failed after waiting is not
    // made again for as long as it waited: the same answer comes at once.
    bool open(const char* name) override;
    const char* open_problem() const override { return problem_; }
    void close() override;
    bool is_open() const override { return fd_ >= 0; }

    // The server's line is used as it is.
    bool set_line(const SerialLine&) override { return fd_ >= 0; }
    int modem_lines() override { return -1; }
    SerialReady ready() override;
    SerialIo write_byte(uint8_t ch, int timeout_ms) override;
    SerialIo read_byte(uint8_t& ch, int timeout_ms) override;
    void send_unanswered(const uint8_t* bytes, size_t count, int pause_ms) override;
    bool save(SerialSaved&) override { return fd_ >= 0; }
    void restore(const SerialSaved&, int) override {}

    static constexpr int CONNECT_TIMEOUT_MS = 2000;  // one lost SYN is sent again after a second

  private:
    SerialIo vanished();

    int fd_ = -1;
    const char* problem_ = nullptr;
    std::string held_name_;      // the name of the last attempt, when it failed
    int64_t held_until_ms_ = 0;  // until then it fails again at once
};
