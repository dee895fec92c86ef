#include "cat/serial_port.h"

#include <sys/ioctl.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/restore.h"
#include "platform/serial_link.h"

const uint16_t DIVISORS[8] = {1047, 768, 384, 192, 96, 48, 24, 12};
int direct_mode = 0;
int port_number = 0;

namespace {

constexpr int UART_CLOCK_HZ = 115200;
constexpr int DRAIN_MS = 1000;
constexpr const char* DEVICE_VARIABLES[4] = {"TORVA_COM1", "TORVA_COM2", "TORVA_COM3",
                                             "TORVA_COM4"};
constexpr const char* DEFAULT_DEVICES[4] = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};

// The link of the port last tried.
SerialLink* port_link = &serial_link_for(DEFAULT_DEVICES[0]);

SerialLink& device() {
    return *port_link;
}

// The port the device belongs to, -1 for none. It stays set when the device goes away, so that
// the same name is tried again.
int open_port = -1;
std::string open_path;
SerialSaved saved;
bool uart_saved = false;
uint8_t line_params = SERIAL_CAT_LINE;  // the last line asked for, for a device opened again
bool given_up = false;                  // restored at the user's request: not taken again

const uint8_t* volatile last_word = nullptr;
volatile sig_atomic_t last_word_count = 0;
volatile sig_atomic_t last_word_pause_ms = 0;

// Puts the device in use back as it was found and gives it up. Async-signal-safe.
void release_port() {
    if (uart_saved) {
        device().restore(saved, DRAIN_MS);
        uart_saved = false;
    }
    device().close();
    open_port = -1;
}

// At the program's end: the last word, then the port as it was found. Async-signal-safe.
void port_exit() {
    const uint8_t* bytes = last_word;
    if (bytes)
        device().send_unanswered(bytes, static_cast<size_t>(last_word_count), last_word_pause_ms);
    release_port();
}

uint16_t read_word(int timeout_ms) {
    uint8_t ch = 0;
    switch (device().read_byte(ch, timeout_ms)) {
        case SerialIo::OK:
            return ch;
        case SerialIo::LINE_ERROR:
            return SERIAL_TIMEOUT | SERIAL_LINE_ERROR | ch;
        default:
            return SERIAL_TIMEOUT;
    }
}

}  // namespace

// One found for the first time has its settings saved first, to be put back at exit.
void serial_reopen() {
    if (given_up) return;
    if (device().is_open()) device().ready();  // closes a device that hung up
    if (device().is_open()) return;
    const int port = open_port >= 0 ? open_port : port_number;
    if (!serial_port_present(port)) return;
    if (!uart_saved) serial_save_uart(port);
    serial_init_line(line_params);
}

const char* serial_device_path(int port) {
    if (port < 0 || port > 3) return nullptr;
    const char* name = std::getenv(DEVICE_VARIABLES[port]);
    return name != nullptr && *name != '\0' ? name : DEFAULT_DEVICES[port];
}

SerialLine serial_line_from_params(uint8_t params) {
    const int divisor = DIVISORS[(params >> 5) & 7];
    SerialParity parity = SerialParity::NONE;
    if (params & 0x08) parity = params & 0x10 ? SerialParity::EVEN : SerialParity::ODD;
    return SerialLine{(UART_CLOCK_HZ + divisor / 2) / divisor, 5 + (params & 3), parity,
                      params & 0x04 ? 2 : 1};
}

void serial_select_port(int port) {
    port_number = port;
}

void serial_set_direct(int flag) {
    direct_mode = flag;
}

uint16_t serial_line_status() {
    SerialLink& dev = device();
    const SerialReady r = dev.ready();
    if (r.gone) return SERIAL_TIMEOUT;
    uint16_t status = 0;
    if (r.readable) status |= SERIAL_DATA_READY;
    if (r.writable) status |= SERIAL_TX_READY;
    if (r.writable && r.drained) status |= SERIAL_TX_EMPTY;
    const int lines = dev.modem_lines();
    if (lines >= 0 && (lines & TIOCM_CTS)) status |= SERIAL_CTS;
    if (lines >= 0 && (lines & TIOCM_DSR)) status |= SERIAL_DSR;
    return status;
}

uint16_t serial_init_line(uint8_t params) {
    line_params = params;
    if (!device().set_line(serial_line_from_params(params))) return SERIAL_TIMEOUT;
    return serial_line_status();
}

uint16_t serial_read_raw() {
    return read_word(0);
}

int serial_send_byte(uint8_t ch) {
    serial_reopen();
    return device().write_byte(ch, SERIAL_WAIT_MS) == SerialIo::OK ? 0 : -1;
}

int serial_receive_byte() {
    const uint16_t word = read_word(SERIAL_WAIT_MS);
    return word & SERIAL_FAILURE ? -1 : word & 0xFF;
}

int serial_port_present(int port) {
    serial_select_port(port);
    const char* path = serial_device_path(port);
    if (path == nullptr) return 0;
    const bool same = port == open_port && open_path == path;
    if (same && device().is_open()) return 1;
    // Another device is put back before this one is taken; the same one that went away keeps
    // the settings saved from it.
    if (!same) {
        release_port();
        port_link = &serial_link_for(path);
    }
    if (!device().open(path)) return 0;
    open_port = port;
    open_path = path;
    return 1;
}

int serial_handshake_up(int port) {
    return serial_port_present(port) && (serial_line_status() & SERIAL_HANDSHAKE) ? 1 : 0;
}

int serial_configure(int port) {
    if (!serial_port_present(port)) return -1;
    return serial_init_line(SERIAL_CAT_LINE) & SERIAL_FAILURE ? -1 : 0;
}

int serial_open(int port) {
    given_up = false;
    if (!serial_port_present(port)) return -1;
    if (!serial_handshake_up(port)) serial_set_direct(1);
    return serial_configure(port);
}

const char* serial_open_problem() {
    return device().open_problem();
}

void serial_last_word_set(const uint8_t* bytes, int count, int pause_ms) {
    last_word = nullptr;  // never half replaced when a signal reads it
    last_word_count = count;
    last_word_pause_ms = pause_ms;
    last_word = bytes;
}

int serial_save_uart(int port) {
    if (uart_saved || !serial_port_present(port) || !device().save(saved)) return 0;
    uart_saved = true;
    static bool registered = false;
    if (!registered) restore_on_exit_add(port_exit);
    registered = true;
    return 0;
}

int serial_restore_uart(int port) {
    given_up = true;
    if (open_port >= 0 && port == open_port) release_port();
    return 0;
}
