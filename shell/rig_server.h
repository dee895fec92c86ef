// The rig-control listener: TCP on the loopback address only, several clients at once, each
// command line served between the operator's keys by rig_command.
#pragma once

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

    void fds_add(std::vector<pollfd>& fds) override;
    void fds_ready(const pollfd* fds, size_t count) override;

private:
    struct Client {
        int fd;
        std::string in, out;
        bool closing = false;  // close once out is sent
    };

    void clients_accept();
    // false: the client is to be closed now.
    bool client_read(Client& client);
    bool client_write(Client& client);

    int listen_fd_ = -1;
    int port_ = 0;
    std::vector<Client> clients_;
    std::string error_;
};

// With a port from the command line, the listener for the rest of the run. A port that cannot
// be taken is one line on the bottom row, and the program goes on without it.
void rig_server_start();
