// A serial terminal device on termios: opened as this program's own (a terminal nobody else
// holds), set to a raw line without flow control, bytes moved with bounded waits in poll(), the
// modem lines read, and the settings found at open saved and put back.
#pragma once

#include <termios.h>

#include <cstddef>
#include <cstdint>

enum class SerialIo {
    OK,
    TIMEOUT,
    LINE_ERROR,  // the byte arrived with a parity or framing error, or a break was received
    GONE,        // the device hung up or went away; it is closed and stays so
};

enum class SerialParity { NONE, ODD, EVEN };

struct SerialLine {
    int baud;       // a standard rate, 110 .. 115200
    int data_bits;  // 5 .. 8
    SerialParity parity;
    int stop_bits;  // 1 or 2
};

// What the device looked like before this program changed it.
struct SerialSaved {
    termios settings;
    int modem_lines;       // TIOCM_* bits
    bool has_modem_lines;  // false where the device has none (a pseudo-terminal)
};

struct SerialReady {
    bool readable;
    bool writable;
    bool drained;  // nothing waiting in the output queue
    bool gone;
};

class SerialDevice {
  public:
    SerialDevice() = default;
    ~SerialDevice() { close(); }
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    // Opens path non-blocking and without becoming its controlling terminal, then takes it for
    // this program alone (flock and TIOCEXCL). False, with nothing left open, when the path cannot
    // be opened, is not a terminal, or is held by another program (its lock or exclusive flag).
    bool open(const char* path);
    // After open failed: why the device that is there cannot be used ("permission denied (join
    // the dialout group)", "in use by another program", "not a serial device", the system's
    // reason); nullptr after a success, and where there is no such device.
    const char* open_problem() const { return problem_; }
    // Gives the device up: exclusive flag cleared, lock released. Async-signal-safe.
    void close();
    bool is_open() const { return fd_ >= 0; }

    // Raw 8-bit line, receiver on, modem control lines ignored, no hardware or software flow
    // control, DTR and RTS raised. Bytes with parity or framing errors are marked so that reads
    // report them. False when the device refuses the settings.
    bool set_line(const SerialLine& line);

    // TIOCM_* bits, or -1 where the device has no modem lines.
    int modem_lines();
    // What the device can do right now, without waiting.
    SerialReady ready();

    // Each waits up to timeout_ms for the device (0: only what is possible at once).
    SerialIo write_byte(uint8_t ch, int timeout_ms);
    SerialIo read_byte(uint8_t& ch, int timeout_ms);
    // After a pause of pause_ms, writes what the device takes of the bytes at once; no answer is
    // read. Async-signal-safe.
    void send_unanswered(const uint8_t* bytes, size_t count, int pause_ms);

    bool save(SerialSaved& saved);
    // Lets queued output drain for up to drain_ms, drops what is left, and puts the saved settings
    // and modem lines back. Async-signal-safe.
    void restore(const SerialSaved& saved, int drain_ms);

  private:
    SerialIo wait_for(short events, int64_t deadline_ms);
    SerialIo read_one(uint8_t& ch, int64_t deadline_ms);
    SerialIo vanished();

    int fd_ = -1;
    int byte_us_ = 1000;  // time one character takes on the line
    const char* problem_ = nullptr;
};
