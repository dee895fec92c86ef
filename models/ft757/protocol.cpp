// How the FT-757GX is driven: blocks only, 85 ms before each, nothing back. A block that does
// not go out is reported as the link failure it is; offline (a port that could not be used)
// every block fails so, and nothing counts as sent.
#include <cstring>

#include "cat/cat_engine.h"
#include "models/ft757/ft757_commands.h"
#include "models/ft757/ft757_driver.h"

namespace {

constexpr int BLOCK_DELAY_MS = 85;

const CatProtocol FT757_PROTOCOL = {
    .flush = false,
    .block_delay_ms = BLOCK_DELAY_MS,
    .echo = false,
    .status_request = false,
    .status_request_opcode = 0,
    .reversed_reply = false,
    .tries = 1,
    .report_failure = true,
    .offline_done = false,
    .status_read = false,
    .status_read_opcode = 0,
    .reply_buffer = {},
    .reply_length = [] { return 0; },
    .place_reply = [](const uint8_t*, int) {},
    .fixup_display = [](int) {},
};

}  // namespace

void Ft757Driver::link_init() {
    cat_set_protocol(&FT757_PROTOCOL);
}

int ft757_send(uint8_t opcode) {
    std::memset(cat_params, 0, 4);
    cat_opcode = opcode;
    return cat_transact();
}

int ft757_set_freq_bcd(const uint8_t* bcd4) {
    std::memmove(cat_params, bcd4, 4);
    cat_opcode = FT757_OP_SET_FREQ;
    return cat_transact();
}
