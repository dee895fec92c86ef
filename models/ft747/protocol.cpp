// How the FT-747GX talks: an answer only to the status request, 344 bytes in arrival order.
#include <cstring>

#include "modelkit/status_link.h"
#include "models/ft747/ft747_image.h"

namespace {

uint8_t reply_buffer[FT747_STATUS_LENGTH];  // the status is the only answer

int reply_length() {
    return cat_opcode == SERIES_OP_STATUS ? FT747_STATUS_LENGTH : 0;
}

// Only a whole status replaces the image; every other command has no answer.
void place_reply(const uint8_t* reply, int len) {
    if (len != FT747_STATUS_LENGTH) return;
    std::memcpy(ft747_image.bytes, reply, FT747_STATUS_LENGTH);
    ft747_decode_status();
}

constexpr CatProtocol FT747_PROTOCOL =
    status_link_protocol(reply_buffer, reply_length, place_reply);

}  // namespace

void Ft747Driver::link_init() {
    cat_set_protocol(&FT747_PROTOCOL);
}
