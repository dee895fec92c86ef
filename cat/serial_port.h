// The serial port that carries the CAT link: port choice, line set-up, byte send and receive with
// waits of about a second, and the port's settings put back at exit. Port n (0..3 = COM1..COM4) is
// what TORVA_COM1..TORVA_COM4 names, by default /dev/ttyS0../dev/ttyS3: a terminal device, or the
// HOST:PORT of a serial server in raw mode (then the line is the server's). Results are status
// words laid out as a PC UART reports them: line status high, modem status low.
#pragma once

#include <cstdint>

#include "platform/serial_link.h"

constexpr uint16_t SERIAL_DATA_READY = 0x0100;
constexpr uint16_t SERIAL_LINE_ERROR = 0x0C00;  // parity or framing error (not told apart)
constexpr uint16_t SERIAL_TX_READY = 0x2000;    // a byte can be written
constexpr uint16_t SERIAL_TX_EMPTY = 0x4000;    // output queue drained
constexpr uint16_t SERIAL_TIMEOUT = 0x8000;  // no port, no answer in time, or the device went away
constexpr uint16_t SERIAL_FAILURE = 0x8E00;  // any of the failure bits
constexpr uint16_t SERIAL_CTS = 0x0010;
constexpr uint16_t SERIAL_DSR = 0x0020;
constexpr uint16_t SERIAL_HANDSHAKE = SERIAL_CTS | SERIAL_DSR;

// Line parameter byte: bits 7-5 index DIVISORS, bits 4-3 parity (x0 none, 01 odd, 11 even),
// bit 2 two stop bits, bits 1-0 word length minus 5.
constexpr uint8_t SERIAL_CAT_LINE = 0xC7;  // 4800 baud, 8 data bits, no parity, 2 stop bits
// Divisors of the PC UART's 115200 Hz clock: 110, 150, 300, 600, 1200, 2400, 4800, 9600 baud.
extern const uint16_t DIVISORS[8];

constexpr int SERIAL_WAIT_MS = 1000;  // longest wait for one byte to go out or come in

extern int direct_mode;  // access method chosen on the command line; both use the same device
extern int port_number;  // 0..3

// The line a parameter byte asks for.
SerialLine serial_line_from_params(uint8_t params);

// The device of a port: TORVA_COMn if set and not empty, else /dev/ttyS(n-1); nullptr outside 0..3.
const char* serial_device_path(int port);

void serial_select_port(int port);
void serial_set_direct(int flag);

// The open port's status word now; SERIAL_TIMEOUT when there is no port or it went away.
uint16_t serial_line_status();
// Sets the open port's line from a parameter byte; the status word after it, SERIAL_TIMEOUT set
// when there is no port or it refuses the settings.
uint16_t serial_init_line(uint8_t params);
// The next received byte if one is there at once: the byte low, failure bits high.
uint16_t serial_read_raw();

// A device that is not open (a USB adapter pulled out, or plugged in only after the start) is
// looked for again under its name and given the line asked for last, a serial server's connection
// that was refused or lost is made again; sending does this itself.
void serial_reopen();

int serial_send_byte(uint8_t ch);  // 0, or -1 on failure or after SERIAL_WAIT_MS
int serial_receive_byte();         // 0..255, or -1 on failure or after SERIAL_WAIT_MS

// Present: the device opens as a terminal that no other program holds, or the serial server takes
// the connection. The port is then kept open, for this program alone, until it is restored or
// another port is used.
int serial_port_present(int port);
int serial_handshake_up(int port);  // 1 if CTS or DSR is up; 0 also where there are no modem lines
int serial_configure(int port);     // 0, or -1 when the line cannot be set
int serial_open(int port);          // present, handshake check, configure: 0 or -1
// Why the device of the last port tried is there but cannot be used, or why its server could not
// be reached; nullptr when it opened or is not there at all (an absent port).
const char* serial_open_problem();

// The radio's last word: bytes sent unanswered, after a pause of pause_ms, when the program ends
// with the port open (also on a termination signal), before the port's settings are put back;
// nullptr for none. The bytes must stay until they are replaced.
void serial_last_word_set(const uint8_t* bytes, int count, int pause_ms);

// Save once the settings and modem lines the port has at start; restore puts them back (after
// letting queued output drain for at most a second) and gives the device up. Restoring also
// happens at exit and on fatal signals once a save was made. Both return 0.
int serial_save_uart(int port);
int serial_restore_uart(int port);
