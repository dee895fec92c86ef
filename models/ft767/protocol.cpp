// How the FT-767GX talks: every block echoed, then a status request; the answer, reversed,
// covers the front of the image, its length set by the command. 25 ms before each block.
#include <cstring>

#include "cat/cat_engine.h"
#include "models/ft767/ft767_commands.h"
#include "models/ft767/ft767_image.h"

namespace {

constexpr int SHORT_REPLY = 5, RECORD_REPLY = 8, FRONT_REPLY = 26;

uint8_t reply_buffer[FT767_STATUS_LENGTH];  // the whole status is the longest answer

int function_reply_length(uint8_t param) {
    if (param <= 0x09 || (param >= 0x10 && param <= 0x15)) return RECORD_REPLY;
    switch (param) {
        case 0x20: case 0x21: case 0x30: case 0x40: case 0x50: case 0x80:
            return FRONT_REPLY;
        case 0x60: case 0x70:
            return FT767_STATUS_LENGTH;
        default:
            return 0;
    }
}

int reply_length() {
    return ft767_reply_length(cat_opcode, cat_params[0]);
}

void place_reply(const uint8_t* reply, int len) {
    std::memcpy(ft767_image.bytes, reply, static_cast<size_t>(len));
    ft767_reply_since_load = true;
}

// What is displayed goes into the record on display; a short answer brings no display tone and
// mode, which then come from that record.
void fixup_display(int len) {
    const int record = ft767_image_freq_offset(FT767_SLOT_DISPLAY);
    if (record < 0) return;
    uint8_t* b = ft767_image.bytes;
    std::memcpy(b + record, b + FT767_IMAGE_DISPLAY_FREQ, 4);
    if (len == SHORT_REPLY) {
        b[FT767_IMAGE_DISPLAY_TONE] = b[record + FT767_RECORD_TONE];
        b[FT767_IMAGE_DISPLAY_MODE] = b[record + FT767_RECORD_MODE];
    } else {
        b[record + FT767_RECORD_TONE] = b[FT767_IMAGE_DISPLAY_TONE];
        b[record + FT767_RECORD_MODE] = b[FT767_IMAGE_DISPLAY_MODE];
    }
}

const CatProtocol FT767_PROTOCOL = {
    .flush = true,
    .block_delay_ms = FT767_BLOCK_DELAY_MS,
    .echo = true,
    .status_request = true,
    .status_request_opcode = FT767_OP_STATUS_REQUEST,
    .reversed_reply = true,
    .tries = CAT_TRIES,
    .report_failure = true,
    .offline_done = true,
    .status_read = true,
    .status_read_opcode = FT767_OP_STATUS,
    .reply_buffer = reply_buffer,
    .reply_length = reply_length,
    .place_reply = place_reply,
    .fixup_display = fixup_display,
};

}  // namespace

int ft767_reply_length(uint8_t opcode, uint8_t p1) {
    if (opcode == FT767_OP_CAT || opcode == FT767_OP_STATUS) return FT767_STATUS_LENGTH;
    if (opcode >= 0x02 && opcode <= 0x09) return SHORT_REPLY;
    if (opcode == FT767_OP_FUNCTION) return function_reply_length(p1);
    if (opcode == FT767_OP_SET_TONE) return FRONT_REPLY;
    return 0;
}

void Ft767Driver::link_init() {
    cat_set_protocol(&FT767_PROTOCOL);
}
