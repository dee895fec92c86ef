// How the FT-747GX talks: a pause before each block, no echo, and an answer only to the
// status request, 344 bytes in arrival order.
#include <cstring>

#include "cat/cat_engine.h"
#include "models/ft747/ft747_commands.h"
#include "models/ft747/ft747_image.h"

namespace {

constexpr int BLOCK_DELAY_MS = 85;

int reply_length() {
    return cat_opcode == FT747_OP_STATUS_REQUEST ? FT747_STATUS_LENGTH : 0;
}

// Only a whole status replaces the image; every other command has no answer.
void place_reply(const uint8_t* reply, int len) {
    if (len != FT747_STATUS_LENGTH) return;
    std::memcpy(ft747_image.bytes, reply, FT747_STATUS_LENGTH);
    ft747_decode_status();
}

void fixup_nothing(int) {}

const CatProtocol FT747_PROTOCOL = {
    .flush = true,
    .block_delay_ms = BLOCK_DELAY_MS,
    .echo = false,
    .status_request = false,
    .status_request_opcode = 0,
    .reversed_reply = false,
    .tries = CAT_TRIES,
    .report_failure = true,
    .offline_done = false,
    .status_read = true,
    .status_read_opcode = FT747_OP_STATUS_REQUEST,
    .reply_length = reply_length,
    .place_reply = place_reply,
    .fixup_display = fixup_nothing,
};

}  // namespace

void ft747_driver_init() {
    cat_set_protocol(&FT747_PROTOCOL);
}
