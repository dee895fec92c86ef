#include "cat/cat_engine.h"

#include <cstring>

#include "cat/cat_failure.h"
#include "cat/serial_port.h"
#include "panel/clock.h"
#include "platform/restore.h"

int cat_link_active = 1;
uint8_t cat_block[CAT_BLOCK_SIZE];
int reply_len;

namespace {

// None until the model's driver installs its own: no command goes out before that.
const CatProtocol* protocol = nullptr;

bool (*interrupt_stop)() = nullptr;
bool interrupt_fired = false;

bool interrupted() {
    if (!interrupt_fired && interrupt_stop && interrupt_stop()) interrupt_fired = true;
    return interrupt_fired;
}

int transact_failed() {
    if (protocol->report_failure) cat_report_failure();
    return -1;
}

// The status read of a toggle's check, leaving the toggle's block as it was.
bool status_read_done() {
    uint8_t block[CAT_BLOCK_SIZE];
    std::memcpy(block, cat_block, sizeof block);
    cat_block_set(protocol->status_read_opcode, 0);
    const bool done = cat_exchange() == 0;
    std::memcpy(cat_block, block, sizeof block);
    return done;
}

}  // namespace

void cat_set_protocol(const CatProtocol* p) {
    protocol = p;
}

// The port is taken again first when its device went away, so that what waits in a new device
// is flushed too.
int cat_send_block(const uint8_t* block) {
    serial_reopen();
    if (protocol->flush)
        for (int dropped = 0;
             dropped < CAT_FLUSH_LIMIT && (serial_line_status() & SERIAL_DATA_READY); ++dropped)
            serial_read_raw();
    if (protocol->block_delay_ms > 0) delay_ms(static_cast<unsigned>(protocol->block_delay_ms));
    // An interrupt during the pause before a command keeps the command back.
    if (block == cat_block && interrupted()) return -1;
    for (int i = CAT_BLOCK_SIZE - 1; i >= 0; --i)
        if (serial_send_byte(block[i]) == -1) return -1;
    return 0;
}

int cat_read_echo() {
    uint8_t echo[CAT_BLOCK_SIZE];
    for (int i = CAT_BLOCK_SIZE - 1; i >= 0; --i) {
        const int ch = serial_receive_byte();
        if (ch == -1) return -1;
        echo[i] = static_cast<uint8_t>(ch);
    }
    for (int i = CAT_BLOCK_SIZE - 1; i >= 0; --i)
        if (echo[i] != cat_block[i]) return -1;
    return 0;
}

int cat_send_status_request() {
    const uint8_t request[CAT_BLOCK_SIZE] = {protocol->status_request_opcode, 0, 0, 0, 0};
    return cat_send_block(request);
}

// Each byte goes straight to its place in image order.
int cat_read_reply() {
    const std::span<uint8_t> reply = protocol->reply_buffer;
    reply_len = protocol->reply_length();
    if (reply_len < 0 || static_cast<size_t>(reply_len) > reply.size()) {
        reply_len = 0;
        return -1;
    }
    for (int i = 0; i < reply_len; ++i) {
        const int ch = serial_receive_byte();
        if (ch == -1) return -1;
        reply[protocol->reversed_reply ? reply_len - 1 - i : i] = static_cast<uint8_t>(ch);
    }
    protocol->place_reply(reply.data(), reply_len);
    protocol->fixup_display(reply_len);
    return 0;
}

// A termination waits for the exchange under way: no block is cut short on the wire.
int cat_exchange() {
    if (protocol == nullptr) return -1;
    if (cat_link_active != 1) return protocol->offline_done ? 0 : -1;
    if (interrupted()) return -1;
    ExitDeferral whole_exchange;
    clock_present();  // the radio may keep the program busy: the screen is shown first
    if (cat_send_block(cat_block) == -1) return -1;
    if (protocol->echo && cat_read_echo() == -1) return -1;
    if (protocol->status_request && cat_send_status_request() == -1) return -1;
    return cat_read_reply();
}

int cat_transact() {
    if (protocol == nullptr) return -1;
    if (cat_link_active != 1) return protocol->offline_done ? 0 : transact_failed();
    for (int tries = 0; tries < protocol->tries; ++tries)
        if (cat_exchange() == 0) return 0;
    return transact_failed();
}

void cat_last_word_set(const uint8_t* block) {
    static uint8_t wire[CAT_BLOCK_SIZE];
    if (block == nullptr || protocol == nullptr) {
        serial_last_word_set(nullptr, 0, 0);
        return;
    }
    serial_last_word_set(nullptr, 0, 0);  // the bytes change below
    for (int i = 0; i < CAT_BLOCK_SIZE; ++i) wire[i] = block[CAT_BLOCK_SIZE - 1 - i];
    serial_last_word_set(wire, CAT_BLOCK_SIZE, protocol->block_delay_ms);
}

void cat_block_set(uint8_t opcode, uint8_t param) {
    std::memset(cat_block, 0, sizeof cat_block);
    cat_opcode = opcode;
    cat_params[0] = param;
}

int cat_command(uint8_t opcode, uint8_t param) {
    cat_block_set(opcode, param);
    return cat_transact();
}

// The tries are shared: a toggle whose answer was lost is sent again only once a status read
// shows that the radio did not carry it out.
int cat_toggle(uint8_t opcode, uint8_t param, int (*state)()) {
    cat_block_set(opcode, param);
    if (protocol == nullptr || cat_link_active != 1 || !protocol->status_read)
        return cat_transact();
    const int before = state();
    for (int tries = protocol->tries; tries > 0;) {
        --tries;
        if (cat_exchange() == 0) return 0;
        bool known = false;
        while (tries > 0 && !known) {
            --tries;
            known = status_read_done();
        }
        if (!known) break;
        if (state() != before) return 0;
    }
    return transact_failed();
}

CatInterrupt::CatInterrupt(bool (*stop)()) {
    interrupt_stop = stop;
    interrupt_fired = false;
}

CatInterrupt::~CatInterrupt() {
    interrupt_stop = nullptr;
    interrupt_fired = false;
}

bool CatInterrupt::fired() const {
    return interrupt_fired;
}
