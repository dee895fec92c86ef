// Test fixture: a driver whose radio echoes every block and answers a status request after it,
// talking to radiosim over its pseudo-terminal, with the simulator's block log to check what
// went over the wire.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "cat/serial_port.h"
#include "tests/sim_client.h"

using Lines = std::vector<std::string>;
using Options = std::vector<std::string>;

inline const std::string STATUS_REQUEST_LINE = "0B 00 00 00 00";

// Each command line followed by the status request that collects its answer.
inline Lines with_status_requests(const Lines& commands) {
    Lines lines;
    for (const std::string& command : commands) {
        lines.push_back(command);
        lines.push_back(STATUS_REQUEST_LINE);
    }
    return lines;
}

class EchoLinkSimRadio : public testing::Test {
protected:
    static constexpr int PORT = 1;  // COM2

    // The simulator's model name; what installs the driver's link and empties its image; the
    // driver's whole status read.
    EchoLinkSimRadio(const char* model, void (*link_reset)(), int (*read_status)())
        : model_(model), reset_(link_reset), read_status_(read_status) {}

    static inline int failure_reports = 0;
    static void count_failure() { ++failure_reports; }

    // Starts radiosim with the options and opens its device as the CAT port, engine and image in
    // their start-up state.
    void start(std::vector<std::string> options) {
        options.insert(options.end(), {"--log", dir_.path("log"), "--state", dir_.path("state")});
        sim_ = std::make_unique<simtest::SimProcess>(options, model_);
        ASSERT_TRUE(sim_->started());
        setenv("TORVA_COM2", sim_->device().c_str(), 1);
        ASSERT_EQ(serial_open(PORT), 0);
        reset_();
        cat_link_active = 1;
        std::memset(cat_block, 0, sizeof cat_block);
        failure_reports = 0;
        cat_set_failure_report(count_failure);
        mark();
    }

    // As start, then the whole status read so that the image matches the radio; the log is
    // marked so that only later blocks count.
    void start_synced(const std::vector<std::string>& options) {
        start(options);
        ASSERT_EQ(read_status_(), 0);
        mark();
    }

    void TearDown() override {
        cat_set_failure_report(nullptr);
        serial_restore_uart(PORT);
        unsetenv("TORVA_COM2");
    }

    void mark() { mark_ = log().size(); }

    // The log lines since the mark. The simulator writes a block's line before it answers, so
    // once an exchange is over its lines are there.
    std::string sim_log_path() const { return dir_.path("log"); }
    Lines log() const { return simtest::sim_file_lines(sim_log_path()); }
    Lines since_mark() const {
        Lines all = log();
        return Lines(all.begin() + std::min(mark_, all.size()), all.end());
    }

    // The simulator's image after the last block.
    simtest::Bytes sim_image() const { return simtest::sim_state_read(dir_.path("state")); }

    std::string device() const { return sim_->device(); }

    // The port opened again through a symbolic link to the simulator's device, so that another
    // simulator can later stand behind the same name (relink); the link's path.
    std::string port_through_link() {
        const std::string link = dir_.path("radio");
        EXPECT_EQ(symlink(device().c_str(), link.c_str()), 0);
        serial_restore_uart(PORT);
        setenv("TORVA_COM2", link.c_str(), 1);
        EXPECT_EQ(serial_open(PORT), 0);
        return link;
    }
    static void relink(const std::string& link, const std::string& device) {
        ASSERT_EQ(unlink(link.c_str()), 0);
        ASSERT_EQ(symlink(device.c_str(), link.c_str()), 0);
    }

    std::unique_ptr<simtest::SimProcess> sim_;

private:
    const char* model_;
    void (*reset_)();
    int (*read_status_)();
    simtest::SimTempDir dir_;
    std::size_t mark_ = 0;
};
