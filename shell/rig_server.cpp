#include "shell/rig_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cat/radio_job.h"
#include "panel/keyboard.h"
#include "platform/console.h"
#include "platform/screen.h"
#include "radio/frame_state.h"
#include "shell/at_menus.h"
#include "shell/rig_commands.h"
#include "shell/startup.h"

namespace {

constexpr size_t MAX_CLIENTS = 16;  // a connection beyond them takes the longest idle one's place
constexpr int64_t IDLE_LIMIT_MS = 10 * 60 * 1000;  // a client silent this long is closed
constexpr size_t MAX_LINE = 1024;       // a longer line is an error, and the client is closed
constexpr size_t MAX_PENDING = 65536;   // a client that stops reading is closed
constexpr size_t MAX_INPUT = 65536;     // beyond it a client is not read until passes take lines
constexpr size_t READ_CHUNK = 4096;

int64_t now_ms() {
    return console().now_ms();
}

// A set may use the radio: the operator is at the menus and no job holds the link.
bool radio_free_for_clients() {
    return operator_at_menus() && radio_job_depth() == 0 && !frames_editing;
}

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
    clients_expire();
    fds.push_back({listen_fd_, POLLIN, 0});
    for (const Client& client : clients_) {
        const bool reads = !client.closing && client.in.size() < MAX_INPUT;
        const short events = static_cast<short>((reads ? POLLIN : 0) |
                                                (client.out.empty() ? 0 : POLLOUT));
        fds.push_back({client.fd, events, 0});
    }
}

// I/O first, then one pass that answers what needs no radio; a set that may run once the key
// wait has its idle turn wakes it.
void RigServer::fds_ready(const pollfd* fds, size_t count) {
    std::vector<uint64_t> gone;
    for (size_t i = 0; i < count; ++i) {
        if (!fds[i].revents) continue;
        if (fds[i].fd == listen_fd_) {
            clients_accept();
            continue;
        }
        Client* client = client_of_fd(fds[i].fd);
        if (!client) continue;
        bool keep = !(fds[i].revents & (POLLERR | POLLNVAL));
        if (keep && (fds[i].revents & (POLLIN | POLLHUP))) keep = client_read(*client);
        if (keep && !client->out.empty()) keep = client_write(*client);
        if (!keep) gone.push_back(client->id);
    }
    clients_drop(gone);
    if (serve(false)) woken_ = true;
}

bool RigServer::woken() {
    const bool was = woken_;
    woken_ = false;
    return was;
}

bool RigServer::serve(bool radio_free) {
    std::vector<uint64_t> order;
    for (size_t k = 0; k < clients_.size(); ++k)
        order.push_back(clients_[(next_ + k) % clients_.size()].id);
    if (!clients_.empty()) next_ = (next_ + 1) % clients_.size();
    bool left = false;
    std::vector<uint64_t> gone;
    for (uint64_t id : order) {
        // A set that waits holds its client's later lines, and counts only when the radio is
        // free for it: no pass is repeated for nothing.
        const bool waits = !client_serve(id, radio_free);
        Client* client = client_of_id(id);
        if (!client) continue;
        if (waits ? radio_free_for_clients()
                  : !client->busy && !client->closing && client->in.find('\n') != std::string::npos)
            left = true;
        bool keep = client->out.size() <= MAX_PENDING;
        if (keep && !client->out.empty()) keep = client_write(*client);
        if (!keep || (client->closing && client->out.empty())) gone.push_back(id);
    }
    clients_drop(gone);
    return left;
}

// The set's line leaves the buffer before it runs, and the client is busy meanwhile: the passes
// of the waits inside the job leave it alone, so its lines are answered in order.
bool RigServer::client_serve(uint64_t id, bool& radio_free) {
    Client* client = client_of_id(id);
    if (!client || client->busy || client->closing) return true;
    const size_t end = client->in.find('\n');
    if (end == std::string::npos) return true;
    if (end > MAX_LINE) {
        client->in.clear();
        client->out += "RPRT -1\n";
        client->closing = true;
        return true;
    }
    const std::string line = client->in.substr(0, end);
    const bool sets = rig_line_sets(line);
    if (sets && operator_at_menus() && (!radio_free || !radio_free_for_clients())) return false;
    client->in.erase(0, end + 1);
    RigReply reply;
    if (!sets) {
        reply = rig_command(line);
    } else if (!operator_at_menus()) {
        reply = rig_busy(line);
    } else {
        radio_free = false;
        client->busy = true;
        reply = rig_command(line);
        client = client_of_id(id);  // the job's waits served the others meanwhile
        if (!client) return true;
        client->busy = false;
    }
    client->out += reply.text;
    client->closing = reply.close;
    client->active_ms = now_ms();
    return true;
}

RigServer::Client* RigServer::client_of_fd(int fd) {
    for (Client& client : clients_)
        if (client.fd == fd) return &client;
    return nullptr;
}

RigServer::Client* RigServer::client_of_id(uint64_t id) {
    for (Client& client : clients_)
        if (client.id == id) return &client;
    return nullptr;
}

void RigServer::clients_drop(const std::vector<uint64_t>& ids) {
    for (uint64_t id : ids) {
        Client* client = client_of_id(id);
        if (!client || client->busy) continue;  // a busy one goes once its job is done
        close(client->fd);
        std::erase_if(clients_, [id](const Client& c) { return c.id == id; });
    }
}

void RigServer::clients_expire() {
    std::vector<uint64_t> idle;
    for (const Client& client : clients_)
        if (now_ms() - client.active_ms >= IDLE_LIMIT_MS) idle.push_back(client.id);
    clients_drop(idle);
}

void RigServer::clients_accept() {
    for (;;) {
        const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        if (clients_.size() >= MAX_CLIENTS) {
            const auto idlest = std::min_element(
                clients_.begin(), clients_.end(), [](const Client& a, const Client& b) {
                    return !a.busy && (b.busy || a.active_ms < b.active_ms);
                });
            if (idlest->busy) {
                close(fd);
                continue;
            }
            clients_drop({idlest->id});
        }
        clients_.push_back({next_id_++, fd, now_ms(), {}, {}});
    }
}

// What arrived is kept until a pass takes its lines.
bool RigServer::client_read(Client& client) {
    char buffer[READ_CHUNK];
    const ssize_t n = recv(client.fd, buffer, sizeof buffer, 0);
    if (n == 0) return false;
    if (n < 0) return errno == EAGAIN || errno == EINTR;
    client.in.append(buffer, static_cast<size_t>(n));
    client.active_ms = now_ms();
    const size_t end = client.in.rfind('\n');
    const size_t tail = end == std::string::npos ? client.in.size() : client.in.size() - end - 1;
    if (tail > MAX_LINE) {
        client.in.clear();
        client.out += "RPRT -1\n";
        client.closing = true;
    }
    return true;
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

namespace {

RigServer* running = nullptr;  // never destroyed: the waits may serve it until the very end

// Clients first, one job at most; a read of the radio only when none is left waiting.
bool rig_server_idle_turn() {
    const bool free = radio_free_for_clients();
    const bool more = running->serve(free);
    if (free && !more && rig_refresh_due()) rig_refresh();
    return more;
}

}  // namespace

void rig_server_listen() {
    if (rig_server_port != 0 && !running) running = new RigServer(rig_server_port);
}

void rig_server_start() {
    if (!running) return;
    if (running->ok()) {
        io_watch_install(running);
        key_idle_work_install(rig_server_idle_turn);
        return;
    }
    char line[SCREEN_COLS + 1];
    std::snprintf(line, sizeof line, "NET: port %d: %s; no network clients this run",
                  rig_server_port, running->error().c_str());
    key_notice_show(line);
}
