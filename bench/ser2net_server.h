// The real ser2net serving a device in raw mode at 4800 baud 8N2 on a free loopback port, from a
// configuration written for it, for the length of one benchmark. The CAT port is then
// TORVA_COM1=address().
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/sim_client.h"

// Runs the server as a child process in steps: pick a port, write the configuration into a
// temporary directory, spawn, then wait until the kernel lists the port as listening. The address
// is set only after the last step, so started() is false when any step failed. The destructor
// stops and reaps the child before the directory with its configuration goes.
class Ser2netServer {
public:
    explicit Ser2netServer(const std::string& device) {
        const char* program = installed_program();
        const int port = free_port();
        if (program == nullptr || port == 0) return;
        // As the README has it: each byte passed on at once, both ways.
        std::ofstream(dir_.path("ser2net.yaml"))
            << "connection: &radio\n  accepter: tcp(nodelay),127.0.0.1," << port
            << "\n  connector: serialdev," << device
            << ",4800n82,local\n  options:\n    kickolduser: true\n    chardelay: false\n";
        // -n keeps ser2net from detaching, so pid_ stays the process that the destructor signals
        // and waits for.
        std::vector<std::string> args = {program, "-n", "-u", "-c", dir_.path("ser2net.yaml"),
                                         "-P", dir_.path("ser2net.pid")};
        // These pointers lead into the strings of args, which must stay unchanged until
        // posix_spawn has returned.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, program, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // After a timeout the address stays empty but pid_ stays set, so the destructor still
        // stops the child.
        if (pid_ > 0 && listening_within(port, START_TIMEOUT_MS))
            address_ = "127.0.0.1:" + std::to_string(port);
    }
    Ser2netServer(const Ser2netServer&) = delete;
    Ser2netServer& operator=(const Ser2netServer&) = delete;
    ~Ser2netServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // A pidfd turns readable when its process exits, which gives the wait a time limit that
        // waitpid lacks. The child is not reaped until the end, so its pid cannot pass to another
        // process meanwhile.
        const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        pollfd p = {pidfd, POLLIN, 0};
        if (pidfd < 0 || poll(&p, 1, STOP_TIMEOUT_MS) != 1) kill(pid_, SIGKILL);
        if (pidfd >= 0) close(pidfd);
        waitpid(pid_, nullptr, 0);
    }

    // The ser2net program, or nullptr where it is not installed.
    static const char* installed_program() {
        for (const char* path : {"/usr/sbin/ser2net", "/usr/bin/ser2net", "/sbin/ser2net"})
            if (access(path, X_OK) == 0) return path;
        return nullptr;
    }
    bool started() const { return !address_.empty(); }
    const std::string& address() const { return address_; }

private:
    static constexpr int START_TIMEOUT_MS = 5000;
    static constexpr int STOP_TIMEOUT_MS = 5000;
    static constexpr int LOOK_AGAIN_MS = 20;

    // Binding with port 0 lets the kernel choose; getsockname tells which. The socket is closed
    // again so that the server can bind the port. Returns 0 on failure.
    static int free_port() {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), size) == 0 &&
                           getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0;
        if (fd >= 0) close(fd);
        return bound ? ntohs(a.sin_port) : 0;
    }

    // Whether a socket listens on 127.0.0.1:port, seen in /proc/net/tcp: a connection to find out
    // would make the server open the device.
    static bool listening(int port) {
        char local[16];
        std::snprintf(local, sizeof local, "0100007F:%04X", port);
        std::ifstream table("/proc/net/tcp");
        std::string line;
        std::getline(table, line);
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot, address, remote, state;
            fields >> slot >> address >> remote >> state;
            // State 0A is LISTEN; connections that share the local address have other states.
            if (address == local && state == "0A") return true;
        }
        return false;
    }

    static bool listening_within(int port, int timeout_ms) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        // The table is looked at before the clock, so even a timeout of 0 gets one look.
        while (!listening(port)) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            poll(nullptr, 0, LOOK_AGAIN_MS);
        }
        return true;
    }

    simtest::SimTempDir dir_;
    pid_t pid_ = -1;
    std::string address_;
};
