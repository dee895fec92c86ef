// A byte link to the radio as the serial port sees it: a terminal device (SerialDevice) or a TCP
// connection to a serial server (SerialSocket), chosen by the port's name. Bytes move with
// bounded waits in poll(); a link that went away is closed and stays so until opened again.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <cstdint>

enum class SerialIo {
    OK,
    TIMEOUT,
    LINE_ERROR,  // the byte arrived with a parity or framing error, or a break was received
    GONE,        // the link hung up or went away; it is closed and stays so
};

enum class SerialParity { NONE, ODD, EVEN };

struct SerialLine {
    int baud;       // a standard rate, 110 .. 115200
    int data_bits;  // 5 .. 8
    SerialParity parity;
    int stop_bits;  // 1 or 2
};

// What the link looked like before this program changed it.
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

class SerialLink {
  public:
    virtual ~SerialLink() = default;

    // False, with nothing left open, when the link cannot be had.
    virtual bool open(const char* name) = 0;
    // After open failed: why the link that is there cannot be used; nullptr after a success,
    // and where there is no such device.
    virtual const char* open_problem() const = 0;
    // Async-signal-safe.
    virtual void close() = 0;
    virtual bool is_open() const = 0;

    // False when the link refuses the settings.
    virtual bool set_line(const SerialLine& line) = 0;
    // TIOCM_* bits, or -1 where the link has no modem lines.
    virtual int modem_lines() = 0;
    // What the link can do right now, without waiting.
    virtual SerialReady ready() = 0;

    // Each waits up to timeout_ms for the link (0: only what is possible at once).
    virtual SerialIo write_byte(uint8_t ch, int timeout_ms) = 0;
    virtual SerialIo read_byte(uint8_t& ch, int timeout_ms) = 0;

    // After a pause of pause_ms, writes what the link takes of the bytes at once; no answer is
    // read. Async-signal-safe.
    virtual void send_unanswered(const uint8_t* bytes, size_t count, int pause_ms) = 0;

    virtual bool save(SerialSaved& saved) = 0;
    // Lets queued output drain for up to drain_ms and puts the saved settings back.
    // Async-signal-safe.
    virtual void restore(const SerialSaved& saved, int drain_ms) = 0;
};

// The link that serves a port's name: a path (it starts with '/') is a terminal device, anything
// else a serial server's HOST:PORT. One object of each kind, never destroyed (the restore at exit
// may run after static destructors).
SerialLink& serial_link_for(const char* name);

// What the links are made of.
int64_t serial_now_ms();  // the monotonic clock
void serial_sleep_us(int64_t us);  // a pause, signals or not; async-signal-safe
// Blocks until fd has one of events (OK), hangs up or fails (GONE), or the deadline passes
// (TIMEOUT); the io_watch's descriptors are served meanwhile.
SerialIo serial_wait(int fd, short events, int64_t deadline_ms);
// What fd can do right now, without waiting: gone when it is closed, hung up or failed, or its
// input has ended with nothing left to read (a connection the peer closed); drained when the
// ioctl queue_request (TIOCOUTQ, SIOCOUTQNSD) counts no byte waiting to go out. The link closes
// it when gone.
SerialReady serial_ready(int fd, unsigned long queue_request);
// One byte moved by move (a read or a write of one byte on fd) once fd is ready for events,
// within the deadline: OK, TIMEOUT, or GONE when fd is closed, hung up, failed or at its end
// (nothing to read where it was readable); the link closes it then.
SerialIo serial_move_byte(int fd, short events, int64_t deadline_ms,
                          ssize_t (*move)(int fd, uint8_t& ch), uint8_t& ch);
