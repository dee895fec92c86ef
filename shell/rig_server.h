// The rig-control listener: TCP on the loopback address only, several clients at once. Its I/O
// runs in every wait of the program; reads are answered there at once, one line per client per
// pass, round robin. A set runs as a radio job only in a key wait's idle turn while the operator
// is at the menus, one job per pass; while the operator is inside a command it is refused at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/io_watch.h"

class RigServer final : public IoWatch {
public:
    // Listens on 127.0.0.1:port (0: a free one); ok() is false, with the reason in error(),
    // when it cannot.
    explicit RigServer(int port);
    ~RigServer() override;
    RigServer(const RigServer&) = delete;
    RigServer& operator=(const RigServer&) = delete;

    bool ok() const { return listen_fd_ >= 0; }
    const std::string& error() const { return error_; }
    int port() const { return port_; }
    size_t clients() const { return clients_.size(); }

    void fds_add(std::vector<pollfd>& fds) override;
    void fds_ready(const pollfd* fds, size_t count) override;
    bool woken() override;

    // One pass over the clients; radio_free: a set may run now (at most one). True when lines
    // are left for another pass.
    bool serve(bool radio_free);

private:
    struct Client {
        uint64_t id;  // unique for the run, unlike descriptors
        int fd;
        int64_t active_ms;  // when it last sent something, or connected
        std::string in, out;
        bool closing = false;  // close once out is sent
        bool busy = false;     // its set is running
    };

    Client* client_of_fd(int fd);
    Client* client_of_id(uint64_t id);
    void clients_accept();
    void clients_expire();
    void clients_drop(const std::vector<uint64_t>& ids);
    // false: the client is to be closed now.
    bool client_read(Client& client);
    bool client_write(Client& client);
    // The client's next whole line answered, or refused; false when it waits for the radio.
    bool client_serve(uint64_t id, bool& radio_free);

    int listen_fd_ = -1;
    int port_ = 0;
    std::vector<Client> clients_;
    uint64_t next_id_ = 1;
    size_t next_ = 0;  // the client a pass starts with
    bool woken_ = false;
    std::string error_;
};

// With a port from the command line, the listener's socket, taken early in the start-up so that
// clients can connect (and wait) while the title and notice are shown.
void rig_server_listen();
// The listener served for the rest of the run, its idle turn in the key waits. A port that
// cannot be taken is one line on the bottom row until the next key, and the program goes on
// without it.
void rig_server_start();
