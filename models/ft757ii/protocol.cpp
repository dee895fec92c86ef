// How the FT-757GX/II talks: the 75-byte status answers the series start and the status
// request, each record's frequency least significant byte first.
#include <algorithm>
#include <cstring>

#include "modelkit/status_link.h"
#include "models/ft757ii/ft757ii_image.h"

namespace {

uint8_t reply_buffer[FT757II_STATUS_LENGTH];  // the status is the only answer

int reply_length() {
    const bool status = cat_opcode == SERIES_OP_START || cat_opcode == SERIES_OP_STATUS;
    return status ? FT757II_STATUS_LENGTH : 0;
}

// Only a whole status replaces the image; every other command has no answer.
void place_reply(const uint8_t* reply, int len) {
    if (len != FT757II_STATUS_LENGTH) return;
    std::memcpy(ft757ii_image.bytes, reply, FT757II_STATUS_LENGTH);
    ft757ii_decode_status();
}

constexpr CatProtocol FT757II_PROTOCOL =
    status_link_protocol(reply_buffer, reply_length, place_reply);

}  // namespace

// Each record's four frequency bytes, once each, into the program's order.
void ft757ii_decode_status() {
    for (int r = 0; r < FT757II_RECORD_COUNT; ++r) {
        uint8_t* freq = ft757ii_image.bytes + FT757II_IMAGE_RECORDS + FT757II_RECORD_SIZE * r;
        std::reverse(freq, freq + 4);
    }
}

void Ft757iiDriver::link_init() {
    cat_set_protocol(&FT757II_PROTOCOL);
}
