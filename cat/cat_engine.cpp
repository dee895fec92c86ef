#include "cat/cat_engine.h"

#include <algorithm>

#include "cat/cat_failure.h"
#include "cat/serial_port.h"
#include "panel/clock.h"

int cat_link_active = 1;
uint8_t cat_block[CAT_BLOCK_SIZE];
uint8_t reply_raw[CAT_REPLY_CAPACITY];
uint8_t reply_reversed[CAT_REPLY_CAPACITY];
int reply_len;

namespace {

int no_reply() {
    return 0;
}
void place_nothing(const uint8_t*, int) {}
void fix_nothing(int) {}
const CatModelHooks NO_MODEL = {no_reply, place_nothing, fix_nothing};
const CatModelHooks* model = &NO_MODEL;

}  // namespace

void cat_set_model_hooks(const CatModelHooks* hooks) {
    model = hooks ? hooks : &NO_MODEL;
}

// The port is taken again first when its device went away, so that what waits in a new device
// is flushed too.
int cat_send_block(const uint8_t* block) {
    serial_reopen();
    for (int dropped = 0; dropped < CAT_FLUSH_LIMIT && (serial_line_status() & SERIAL_DATA_READY);
         ++dropped)
        serial_read_raw();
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
    const uint8_t request[CAT_BLOCK_SIZE] = {CAT_STATUS_REQUEST, 0, 0, 0, 0};
    return cat_send_block(request);
}

int cat_read_reply() {
    reply_len = std::clamp(model->reply_length(), 0, CAT_REPLY_CAPACITY);
    for (int i = 0; i < reply_len; ++i) {
        const int ch = serial_receive_byte();
        if (ch == -1) return -1;
        reply_raw[i] = static_cast<uint8_t>(ch);
    }
    for (int i = 0; i < reply_len; ++i) reply_reversed[i] = reply_raw[reply_len - 1 - i];
    model->place_reply(reply_reversed, reply_len);
    model->fixup_display(reply_len);
    return 0;
}

int cat_exchange() {
    if (cat_link_active != 1) return 0;
    clock_present();  // the radio may keep the program busy: the screen is shown first
    if (cat_send_block(cat_block) == -1 || cat_read_echo() == -1 ||
        cat_send_status_request() == -1 || cat_read_reply() == -1)
        return -1;
    return 0;
}

int cat_transact() {
    for (int tries = 0; tries < CAT_TRIES; ++tries)
        if (cat_exchange() == 0) return 0;
    cat_report_failure();
    return -1;
}

int cat_command(uint8_t opcode, uint8_t param) {
    cat_opcode = opcode;
    cat_params[0] = param;
    return cat_transact();
}
