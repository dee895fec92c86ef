/*
 * Serves text commands to TCP clients on the same machine from within the program's own poll loop.
 * fds_add lists the sockets to wait for, and fds_ready acts on what the poll reported: it accepts
 * connections, reads, answers and closes. Received bytes gather in a client's in buffer, each
 * whole line goes through rig_command, and the replies wait in out until the socket takes them.
 * The sockets are non-blocking, so a slow client does not hold up the screen. rig_server_start
 * creates the one server and hands it to the I/O watch.
 */
#include "shell/rig_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/screen.h"
#include "shell/rig_commands.h"
#include "shell/startup.h"

namespace {

constexpr size_t MAX_CLIENTS = 16;      // a connection beyond them is closed at once
constexpr size_t MAX_LINE = 1024;       // a longer line is an error, and the client is closed
constexpr size_t MAX_PENDING = 65536;   // a client that stops reading is closed
constexpr size_t READ_CHUNK = 4096;
constexpr uint8_t ATTR_ERROR = 0x4F;  // white on red

}  // namespace

// listen_fd_ is set last, so on every early return it is still -1 and ok() reports the failure,
// with the reason in error_.
RigServer::RigServer(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return;
    }
    const int on = 1;
    // Lets the port be bound again right after a restart, while connections of the earlier run are
    // still in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, SOMAXCONN) != 0) {
        error_ = std::strerror(errno);
        close(fd);
        return;
    }
    // Reads the bound address back, because with port 0 the system picks the number and port_ has
    // to hold the real one.
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen_fd_ = fd;
}

RigServer::~RigServer() {
    for (const Client& client : clients_) close(client.fd);
    if (listen_fd_ >= 0) close(listen_fd_);
}

void RigServer::fds_add(std::vector<pollfd>& fds) {
    if (listen_fd_ < 0) return;
    fds.push_back({listen_fd_, POLLIN, 0});
    for (const Client& client : clients_) {
        // POLLOUT is asked for only while output is waiting; an idle socket is nearly always
        // writable and would wake the poll without pause. A closing client is no longer polled for
        // input and only drains its output.
        const short events = static_cast<short>((client.closing ? 0 : POLLIN) |
                                                (client.out.empty() ? 0 : POLLOUT));
        fds.push_back({client.fd, events, 0});
    }
}

void RigServer::fds_ready(const pollfd* fds, size_t count) {
    // Clients to drop are collected first and closed after the loop. Entries are matched by
    // descriptor number, and a number freed too early could be given to a new connection by
    // clients_accept while old entries are still being handled.
    std::vector<int> gone;
    for (size_t i = 0; i < count; ++i) {
        if (!fds[i].revents) continue;
        if (fds[i].fd == listen_fd_) {
            clients_accept();
            continue;
        }
        auto client = std::find_if(clients_.begin(), clients_.end(),
                                   [&](const Client& c) { return c.fd == fds[i].fd; });
        // An entry that belongs to neither the listener nor a client is passed over.
        if (client == clients_.end()) continue;
        bool keep = true;
        if (fds[i].revents & (POLLERR | POLLNVAL)) keep = false;
        if (keep && (fds[i].revents & (POLLIN | POLLHUP))) keep = client_read(*client);
        // Tries to send at once, so a reply normally leaves in the same pass as its command; what
        // the socket does not take waits for POLLOUT.
        if (keep && !client->out.empty()) keep = client_write(*client);
        if (keep && client->closing && client->out.empty()) keep = false;
        if (!keep) gone.push_back(client->fd);
    }
    for (int fd : gone) {
        close(fd);
        std::erase_if(clients_, [fd](const Client& c) { return c.fd == fd; });
    }
}

// Takes connections until accept4 fails, which on this non-blocking socket is the normal end once
// the queue is empty.
void RigServer::clients_accept() {
    for (;;) {
        const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // A surplus connection is accepted and then closed; left in the queue, it would keep the
        // listener readable and wake the poll again and again.
        if (clients_.size() >= MAX_CLIENTS) {
            close(fd);
            continue;
        }
        clients_.push_back({fd, {}, {}});
    }
}

// Each whole line is served at once; the rest waits for its line end.
bool RigServer::client_read(Client& client) {
    char buffer[READ_CHUNK];
    const ssize_t n = recv(client.fd, buffer, sizeof buffer, 0);
    if (n == 0) return false;
    if (n < 0) return errno == EAGAIN || errno == EINTR;
    client.in.append(buffer, static_cast<size_t>(n));
    size_t start = 0;
    // With "f\nm" in the buffer, end is 1, "f" is served and start becomes 2; the erase below then
    // leaves "m" for the next read. A close request stops the loop, so lines after it are not run.
    for (size_t end; !client.closing && (end = client.in.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const RigReply reply = rig_command(std::string_view(client.in).substr(start, end - start));
        client.out += reply.text;
        client.closing = reply.close;
    }
    client.in.erase(0, start);
    // Checked after the served lines are removed, so what counts here is the text left over
    // without a line end.
    if (client.in.size() > MAX_LINE) {
        client.in.clear();
        client.out += "RPRT -1\n";
        client.closing = true;
    }
    return client.out.size() <= MAX_PENDING;
}

// send may take only part of the buffer; the part sent is cut off the front and the rest stays in
// order. MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would
// end the program.
bool RigServer::client_write(Client& client) {
    const ssize_t n = send(client.fd, client.out.data(), client.out.size(), MSG_NOSIGNAL);
    if (n < 0) return errno == EAGAIN || errno == EINTR;
    client.out.erase(0, static_cast<size_t>(n));
    return true;
}

void rig_server_start() {
    if (rig_server_port == 0) return;
    // Static, because the watch keeps using the server after this function returns; it is built
    // only when a port was asked for.
    static RigServer server(rig_server_port);
    if (server.ok()) {
        io_watch_install(&server);
        return;
    }
    // The message goes outside the current window, so the window, cursor and attribute are saved
    // here and put back afterwards.
    const ScreenInfo before = screen_info();
    screen_window(1, 1, SCREEN_COLS, SCREEN_ROWS);
    screen_goto(1, SCREEN_ROWS);
    screen_set_attr(ATTR_ERROR);
    screen_printf("NET: port %d: %s; no network clients this run", rig_server_port,
                  server.error().c_str());
    screen_clear_eol();
    screen_window(before.left, before.top, before.right, before.bottom);
    screen_goto(before.col, before.row);
    screen_set_attr(before.attr);
}
