// Every byte value through the open CAT port and back, whatever is at its other end: a peer with
// take(n) (what reached it, up to n bytes) and give(bytes).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cat/serial_port.h"

// Every byte value once, 0xFF not last.
inline std::vector<uint8_t> all_byte_values() {
    std::vector<uint8_t> v(256);
    for (int i = 0; i < 256; ++i) v[i] = uint8_t(i * 7);
    return v;
}

template <class Peer>
void expect_every_byte_both_ways(Peer& peer) {
    const std::vector<uint8_t> bytes = all_byte_values();
    for (uint8_t b : bytes) ASSERT_EQ(serial_send_byte(b), 0);
    EXPECT_EQ(peer.take(bytes.size()), bytes);

    peer.give(bytes);
    std::vector<uint8_t> got;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int b = serial_receive_byte();
        ASSERT_GE(b, 0) << "byte " << i;
        got.push_back(uint8_t(b));
    }
    EXPECT_EQ(got, bytes);
    EXPECT_FALSE(serial_line_status() & SERIAL_DATA_READY);
}
