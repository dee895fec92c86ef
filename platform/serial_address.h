// What the name of a port stands for: a device path (it starts with '/'), or the HOST:PORT of a
// serial server, the host a name, an IPv4 address or an IPv6 address in brackets ([::1]:4000),
// the port 1 .. 65535.
#pragma once

#include <string>
#include <string_view>

enum class SerialAddressKind { PATH, SERVER, INVALID };

struct SerialAddress {
    SerialAddressKind kind;
    std::string host;  // SERVER: without the brackets
    std::string port;  // SERVER: the number in decimal, without leading zeros
};

SerialAddress serial_address_parse(std::string_view name);
