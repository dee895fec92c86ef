// The link of radios that answer only the status request: a receiver flush and 85 ms before
// each block, no echo, up to three tries, and while the link is offline every command fails at
// once with the timeout box. Such a radio's image is read at the start of each command series
// and kept up to date by the driver itself in between.
#pragma once

#include <cstdint>
#include <span>

#include "cat/cat_engine.h"

constexpr uint8_t SERIES_OP_START = 0x0E;   // sent before the status request of a series
constexpr uint8_t SERIES_OP_STATUS = 0x10;  // answered with the whole status
constexpr int STATUS_LINK_DELAY_MS = 85;

inline void status_link_no_fixup(int) {}

// The protocol of such a radio, with its room for an answer, its answer lengths and the way an
// answer becomes its image.
constexpr CatProtocol status_link_protocol(std::span<uint8_t> reply_buffer, int (*reply_length)(),
                                           void (*place_reply)(const uint8_t*, int)) {
    return {
        .flush = true,
        .block_delay_ms = STATUS_LINK_DELAY_MS,
        .echo = false,
        .status_request = false,
        .status_request_opcode = 0,
        .reversed_reply = false,
        .tries = CAT_TRIES,
        .report_failure = true,
        .offline_done = false,
        .status_read = true,
        .status_read_opcode = SERIES_OP_STATUS,
        .reply_buffer = reply_buffer,
        .reply_length = reply_length,
        .place_reply = place_reply,
        .fixup_display = status_link_no_fixup,
    };
}

// 1 while a command series is open: the image was read at its start.
extern int cat_series_open;

int series_read_status();
// 1: opens a series (SERIES_OP_START, then the status); 0: ends it without traffic; 2: toggles.
// 0 done, -1 failed.
int series_cat_switch(int op);
// Before a write: opens a series unless one is open. After: ends an open one.
int series_hook_before_write();
int series_hook_after_write();
