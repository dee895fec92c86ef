// One radiosim for a unit test, with its log and state file and its device opened by a client,
// and the checks the radiosim tests share: the start options refused, and the faults on radios
// that answer only their status request.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/sim_client.h"

namespace simtest {

constexpr int ANSWER_TIMEOUT_MS = 3000;
constexpr int QUIET_MS = 300;

inline Bytes slice(const Bytes& image, std::size_t offset, std::size_t length) {
    if (image.size() < offset + length) return {};
    return Bytes(image.begin() + offset, image.begin() + offset + length);
}

// Bytes expected at an image offset.
struct Field {
    std::size_t offset;
    Bytes bytes;
};

inline void fields_expect(const Bytes& image, const std::vector<Field>& fields) {
    for (const Field& field : fields) {
        EXPECT_EQ(slice(image, field.offset, field.bytes.size()), field.bytes)
            << "offset " << field.offset;
    }
}

// What radiosim writes on stdout for the arguments, and its exit status.
inline std::pair<std::string, int> sim_stdout(const std::string& args) {
    FILE* out = popen((std::string(SIM_PATH) + " " + args).c_str(), "r");
    if (!out) return {"", -1};
    std::string text;
    char buf[512];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
    return {text, pclose(out)};
}

// After the device vanishes the client sees a hangup: poll reports POLLHUP, reads give end of
// file or EIO, writes fail with EIO.
inline void expect_hung_up(int fd) {
    pollfd p = {fd, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5 * ANSWER_TIMEOUT_MS), 1);
    EXPECT_NE(p.revents & POLLHUP, 0);
    std::uint8_t byte;
    errno = 0;
    ssize_t n = read(fd, &byte, 1);
    EXPECT_TRUE(n == 0 || (n < 0 && errno == EIO)) << n << " " << errno;
    errno = 0;
    EXPECT_EQ(write(fd, &byte, 1), -1);
    EXPECT_EQ(errno, EIO);
}

// Each option list keeps radiosim from starting, and it exits with status 2.
inline void expect_start_refused(const std::string& model,
                                 const std::vector<std::vector<std::string>>& cases) {
    for (const auto& options : cases) {
        SCOPED_TRACE(options[0] + (options.size() > 1 ? " " + options[1] : ""));
        SimProcess sim(options, model);
        EXPECT_FALSE(sim.started());
        int status = sim.wait_exit(SIM_STOP_TIMEOUT_MS);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
    }
}

// "radiosim MODEL --help" and "radiosim --help" both list the model's options, this one among
// them.
inline void expect_help_lists(const std::string& model, const std::string& option) {
    for (const std::string& args : {model + " --help", std::string("--help")}) {
        SCOPED_TRACE(args);
        const auto [help, status] = sim_stdout(args);
        EXPECT_EQ(status, 0);
        EXPECT_NE(help.find("\n" + model + " options:\n"), std::string::npos) << help;
        EXPECT_NE(help.find(option), std::string::npos) << help;
    }
}

class SimSession {
public:
    SimSession(const std::string& model, std::vector<std::string> options, bool flush = true) {
        options.insert(options.end(), {"--log", log_path(), "--state", state_path()});
        sim_ = std::make_unique<SimProcess>(options, model);
        if (sim_->started()) fd_ = sim_device_open(sim_->device(), flush);
    }
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;
    ~SimSession() {
        device_close();
        EXPECT_EQ(sim_->stop(), 0) << "radiosim did not exit cleanly";
    }

    bool ready() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& device() const { return sim_->device(); }
    std::string log_path() const { return dir_.path("sim.log"); }
    std::string state_path() const { return dir_.path("sim.state"); }
    void device_close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

    Bytes send(const Bytes& bytes, std::size_t answer_length) {
        EXPECT_TRUE(sim_write(fd_, bytes));
        return sim_read(fd_, answer_length, ANSWER_TIMEOUT_MS);
    }
    // Sends blocks that get no answer; the log tells when all are through.
    void commands_send(const std::vector<Bytes>& blocks) {
        std::size_t logged = log_lines().size();
        for (const Bytes& b : blocks) ASSERT_TRUE(sim_write(fd_, b));
        EXPECT_EQ(log_wait(logged + blocks.size()).size(), logged + blocks.size());
    }
    // The log once it has n lines, or as it is after the answer timeout.
    std::vector<std::string> log_wait(std::size_t n) const {
        return sim_wait_lines(log_path(), n, ANSWER_TIMEOUT_MS);
    }
    void expect_quiet() { EXPECT_TRUE(sim_read(fd_, 1, QUIET_MS).empty()); }
    Bytes image() const { return sim_state_read(state_path()); }
    std::vector<std::string> log_lines() const { return sim_file_lines(log_path()); }

private:
    SimTempDir dir_;
    std::unique_ptr<SimProcess> sim_;
    int fd_ = -1;
};

// A radio that answers only its status request, with its whole image first byte first, and takes
// every other block in silence.
struct StatusLinkRadio {
    std::string model;
    Bytes status_request;
    std::size_t image_size;
};

class StatusLinkSession : public SimSession {
public:
    StatusLinkSession(const StatusLinkRadio& radio, std::vector<std::string> options,
                      bool flush = true)
        : SimSession(radio.model, std::move(options), flush), radio_(radio) {}

    Bytes status() { return send(radio_.status_request, radio_.image_size); }

private:
    StatusLinkRadio radio_;
};

// The wire faults on a status link: a command, then status requests.
struct StatusFaultCase {
    std::vector<std::string> options;
    std::size_t requests;
    std::size_t answered;  // bytes received, each reply the image from its start
    std::uint8_t flags;    // the flags byte, first in the image, as the command left it
};

inline void expect_status_faults(const StatusLinkRadio& radio, const Bytes& command,
                                 const std::vector<StatusFaultCase>& cases) {
    for (const StatusFaultCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        StatusLinkSession session(radio, c.options);
        ASSERT_TRUE(session.ready());
        std::vector<Bytes> blocks = {command};
        blocks.insert(blocks.end(), c.requests, radio.status_request);
        session.commands_send(blocks);
        Bytes got = sim_read(session.fd(), c.answered, ANSWER_TIMEOUT_MS);
        session.expect_quiet();
        Bytes image = session.image();
        ASSERT_EQ(image.size(), radio.image_size);
        EXPECT_EQ(got, slice(image, 0, c.answered));
        EXPECT_EQ(image[0], c.flags);
    }
}

}  // namespace simtest
