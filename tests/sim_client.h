// Client side of radiosim for the tests: start it, open its device, talk over it, read its log
// and state files, stop it. Every wait is a poll with a timeout.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace simtest {

using Bytes = std::vector<std::uint8_t>;

#ifdef RADIOSIM_PATH
inline const char* const SIM_PATH = RADIOSIM_PATH;
#else
inline const char* const SIM_PATH = "radiosim";
#endif

constexpr int SIM_START_TIMEOUT_MS = 5000;
constexpr int SIM_STOP_TIMEOUT_MS = 5000;

inline long sim_ms_left(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() < 0 ? 0 : left.count();
}

// One running radiosim. The device path is known once started() is true.
class SimProcess {
public:
    explicit SimProcess(const std::vector<std::string>& options,
                        const std::string& model = "ft980") {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) return;
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        std::vector<std::string> args = {SIM_PATH, model};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (posix_spawn(&pid_, SIM_PATH, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        if (pid_ > 0) device_ = line_read(out[0]);
        close(out[0]);
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;
    ~SimProcess() { stop(); }

    bool started() const { return !device_.empty(); }
    const std::string& device() const { return device_; }
    pid_t pid() const { return pid_; }

    // Sends sig, waits for the end and returns the wait status; -1 when it had to be killed.
    int stop(int sig = SIGTERM) {
        if (pid_ > 0) {
            kill(pid_, sig);
            if (wait_exit(SIM_STOP_TIMEOUT_MS) == -1 && pid_ > 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status_, 0);
                pid_ = -1;
                status_ = -1;
            }
        }
        stdin_close();
        return status_;
    }

    // Ends radiosim's stdin, which makes it exit.
    void stdin_close() {
        if (stdin_ >= 0) close(stdin_);
        stdin_ = -1;
    }

    // Waits up to timeout_ms for the process to end; its wait status, or -1 while it runs.
    int wait_exit(int timeout_ms) {
        if (pid_ <= 0) return status_;
        int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        if (pidfd >= 0) {
            pollfd fd = {pidfd, POLLIN, 0};
            int ready = poll(&fd, 1, timeout_ms);
            close(pidfd);
            if (ready <= 0) return -1;
        }
        if (waitpid(pid_, &status_, 0) != pid_) return -1;
        pid_ = -1;
        return status_;
    }

private:
    static std::string line_read(int fd) {
        std::string line;
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(SIM_START_TIMEOUT_MS);
        for (;;) {
            pollfd p = {fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(sim_ms_left(deadline))) <= 0) return {};
            char c;
            if (read(fd, &c, 1) != 1) return {};
            if (c == '\n') return line;
            line += c;
        }
    }

    pid_t pid_ = -1;
    int status_ = -1;
    int stdin_ = -1;
    std::string device_;
};

// Opens a device raw at 4800 baud 8N2; flush drops whatever waits in it. -1 on failure.
inline int sim_device_open(const std::string& path, bool flush = true) {
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    termios tio{};
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tio.c_cflag |= CSTOPB | CLOCAL | CREAD;
        cfsetispeed(&tio, B4800);
        cfsetospeed(&tio, B4800);
        tcsetattr(fd, TCSANOW, &tio);
    }
    if (flush) tcflush(fd, TCIOFLUSH);
    return fd;
}

inline bool sim_write(int fd, const Bytes& bytes) {
    return write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// Reads until n bytes came or timeout_ms passed; returns what came.
inline Bytes sim_read(int fd, std::size_t n, int timeout_ms) {
    Bytes got;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (got.size() < n) {
        pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(sim_ms_left(deadline))) <= 0) break;
        std::uint8_t buf[512];
        std::size_t want = std::min(sizeof buf, n - got.size());
        ssize_t r = read(fd, buf, want);
        if (r <= 0) break;
        got.insert(got.end(), buf, buf + r);
    }
    return got;
}

// A scratch directory, removed with everything in it at the end.
class SimTempDir {
public:
    SimTempDir() {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/radiosim-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    SimTempDir(const SimTempDir&) = delete;
    SimTempDir& operator=(const SimTempDir&) = delete;
    ~SimTempDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    std::string path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::vector<std::string> sim_file_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Waits until the file has at least n lines or timeout_ms passed; returns its lines.
inline std::vector<std::string> sim_wait_lines(const std::string& path, std::size_t n,
                                               int timeout_ms) {
    int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (watch >= 0) {
        inotify_add_watch(watch, dir.empty() ? "." : dir.c_str(),
                          IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    std::vector<std::string> lines = sim_file_lines(path);
    while (lines.size() < n && watch >= 0) {
        pollfd p = {watch, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(sim_ms_left(deadline))) <= 0) break;
        char events[4096];
        while (read(watch, events, sizeof events) > 0) {
        }
        lines = sim_file_lines(path);
    }
    if (watch >= 0) close(watch);
    return lines;
}

// The image in a state file; empty when the file is not one line of hex digit pairs.
inline Bytes sim_state_read(const std::string& path) {
    std::vector<std::string> lines = sim_file_lines(path);
    if (lines.size() != 1 || lines[0].size() % 2 != 0) return {};
    Bytes image;
    for (std::size_t i = 0; i < lines[0].size(); i += 2) {
        char* end = nullptr;
        std::string pair = lines[0].substr(i, 2);
        unsigned long byte = std::strtoul(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return {};
        image.push_back(static_cast<std::uint8_t>(byte));
    }
    return image;
}

}  // namespace simtest
