#include "platform/serial_address.h"

#include <cctype>

namespace {

constexpr int PORT_MAX = 65535;

// The port number, or 0 when text is not one.
int port_number_of(std::string_view text) {
    if (text.empty() || text.size() > 5) return 0;
    int port = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        port = port * 10 + (c - '0');
    }
    return port <= PORT_MAX ? port : 0;
}

// A host as getaddrinfo() takes it: no blanks, brackets or slashes; a colon only in brackets.
bool host_plausible(std::string_view host, bool bracketed) {
    if (host.empty()) return false;
    for (const char c : host) {
        if (std::isspace(static_cast<unsigned char>(c)) || c == '[' || c == ']' || c == '/')
            return false;
        if (c == ':' && !bracketed) return false;
    }
    return true;
}

}  // namespace

SerialAddress serial_address_parse(std::string_view name) {
    if (name.starts_with('/')) return {SerialAddressKind::PATH, {}, {}};
    const SerialAddress invalid{SerialAddressKind::INVALID, {}, {}};
    const bool bracketed = name.starts_with('[');
    // The colon before the port: after the closing bracket, or the only one.
    const size_t colon = bracketed ? name.find("]:") : name.find(':');
    if (colon == std::string_view::npos) return invalid;
    const std::string_view host = bracketed ? name.substr(1, colon - 1) : name.substr(0, colon);
    const int port = port_number_of(name.substr(colon + (bracketed ? 2 : 1)));
    if (port == 0 || !host_plausible(host, bracketed)) return invalid;
    return {SerialAddressKind::SERVER, std::string(host), std::to_string(port)};
}
