// A serial terminal device on termios: opened as this program's own (a terminal nobody else
// holds), set to a raw line without flow control, bytes moved with bounded waits in poll(), the
// modem lines read, and the settings found at open saved and put back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/serial_link.h"

class SerialDevice final : public SerialLink {
  public:
    SerialDevice() = default;
    ~SerialDevice() override { close(); }
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    // Opens path non-blocking and without becoming its controlling terminal, then takes it for
    // this program alone (flock and TIOCEXCL). False, with nothing left open, when the path cannot
    // be opened, is not a terminal, or is held by another program (its lock or exclusive flag).
    bool open(const char* path) override;
    // After open failed: why the device that is there cannot be used ("permission denied (join
    // the dialout group)", "in use by another program", "not a serial device", the system's
    // reason); nullptr after a success, and where there is no such device.
    const char* open_problem() const override { return problem_; }
    // Gives the device up: exclusive flag cleared, lock released. Async-signal-safe.
    void close() override;
    bool is_open() const override { return fd_ >= 0; }

    // Raw 8-bit line, receiver on, modem control lines ignored, no hardware or software flow
    // control, DTR and RTS raised. Bytes with parity or framing errors are marked so that reads
    // report them. False when the device refuses the settings.
    bool set_line(const SerialLine& line) override;
    int modem_lines() override;
    SerialReady ready() override;
    SerialIo write_byte(uint8_t ch, int timeout_ms) override;
    SerialIo read_byte(uint8_t& ch, int timeout_ms) override;

    void send_unanswered(const uint8_t* bytes, size_t count, int pause_ms) override;
    bool save(SerialSaved& saved) override;
    // Lets queued output drain for up to drain_ms, drops what is left, and puts the saved settings
    // and modem lines back. Async-signal-safe.
    void restore(const SerialSaved& saved, int drain_ms) override;

  private:
    SerialIo read_one(uint8_t& ch, int64_t deadline_ms);
    SerialIo vanished();

    int fd_ = -1;
    int byte_us_ = 1000;  // time one character takes on the line
    const char* problem_ = nullptr;
};
