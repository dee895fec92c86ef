// A port's name: a device path, a serial server's HOST:PORT, or neither.
#include <gtest/gtest.h>

#include "platform/serial_address.h"

namespace {

// Runs a table of port names through serial_address_parse and compares the kind, host and port
// text of each result. Accepted forms stand beside near misses, so the border between a path, a
// server and an invalid name is pinned from both sides.
TEST(SerialAddressTest, NameIsAPathAServerOrNeither) {
    struct Case {
        const char* name;
        SerialAddressKind kind;
        const char* host;
        const char* port;
    };
    constexpr SerialAddressKind PATH = SerialAddressKind::PATH;
    constexpr SerialAddressKind SERVER = SerialAddressKind::SERVER;
    constexpr SerialAddressKind INVALID = SerialAddressKind::INVALID;
    // A port number runs from 1 to 65535 and comes back without leading zeros: 04000 gives 4000,
    // while 0, 65536 and 40a0 make the whole name invalid. The brackets around an IPv6 host are
    // stripped, and a zone such as %eth0 stays part of the host.
    const Case cases[] = {
        {"/dev/ttyUSB0", PATH, "", ""},
        {"/dev/serial/by-id/usb-adapter:port0", PATH, "", ""},  // a colon in a path is the path's
        {"/", PATH, "", ""},
        {"localhost:4000", SERVER, "localhost", "4000"},
        {"shack-pi.local:2000", SERVER, "shack-pi.local", "2000"},
        {"192.168.1.20:4000", SERVER, "192.168.1.20", "4000"},
        {"[::1]:4000", SERVER, "::1", "4000"},
        {"[fe80::1%eth0]:65535", SERVER, "fe80::1%eth0", "65535"},
        {"host:04000", SERVER, "host", "4000"},
        {"host:1", SERVER, "host", "1"},
        {"", INVALID, "", ""},
        {"ttyUSB0", INVALID, "", ""},  // a relative path: no port
        {"dev/ttyUSB0", INVALID, "", ""},
        {"host:", INVALID, "", ""},
        {":4000", INVALID, "", ""},
        {"host:0", INVALID, "", ""},
        {"host:65536", INVALID, "", ""},
        {"host:100000", INVALID, "", ""},
        {"host:40a0", INVALID, "", ""},
        {"host:-1", INVALID, "", ""},
        {"host:4000:1", INVALID, "", ""},
        {"::1:4000", INVALID, "", ""},  // IPv6 without brackets
        {"[::1]", INVALID, "", ""},
        {"[::1]:", INVALID, "", ""},
        {"[::1]4000", INVALID, "", ""},
        {"[::1:4000", INVALID, "", ""},
        {"[]:4000", INVALID, "", ""},
        {"[a]b]:4000", INVALID, "", ""},
        {"my host:4000", INVALID, "", ""},
        {"dir/host:4000", INVALID, "", ""},
    };
    for (const Case& c : cases) {
        // Puts the name into the failure message, since the checks below are the same lines for
        // all rows.
        SCOPED_TRACE(c.name);
        const SerialAddress a = serial_address_parse(c.name);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.host, c.host);
        EXPECT_EQ(a.port, c.port);
    }
}

}  // namespace
