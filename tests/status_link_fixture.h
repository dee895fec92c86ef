// Test fixture: a driver on the status link talking to radiosim over its pseudo-terminal, with
// the simulator's block log ("OP P1 P2 P3 P4") to check what went over the wire.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "cat/serial_port.h"
#include "modelkit/status_link.h"
#include "radio/model.h"
#include "radio/status_frame.h"
#include "tests/sim_client.h"

using Lines = std::vector<std::string>;
using Options = std::vector<std::string>;

// Log lines: the opcode, then P1 to P4.
inline const std::string STATUS_REQUEST_LINE = "10 00 00 00 00";
inline const std::string SERIES_START_LINE = "0E 00 00 00 00";
// The hook's start of a series, after blocks that left P2 to P4 zero.
inline const std::vector<std::string> SERIES_START = {SERIES_START_LINE, STATUS_REQUEST_LINE};

inline std::vector<std::string> joined(std::vector<std::string> a,
                                       const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class StatusLinkSimRadio : public testing::Test {
protected:
    static constexpr int PORT = 1;  // COM2

    // The simulator's model name; what installs the driver's link and empties its image.
    StatusLinkSimRadio(const char* model, void (*link_reset)()) : model_(model), reset_(link_reset) {}

    static inline int failure_reports = 0;
    static void count_failure() { ++failure_reports; }

    // Starts radiosim with the options and opens its device as the CAT port, engine, image and
    // series in their start-up state.
    void start(Options options) {
        options.insert(options.end(), {"--log", dir_.path("log"), "--state", dir_.path("state")});
        sim_ = std::make_unique<simtest::SimProcess>(options, model_);
        ASSERT_TRUE(sim_->started());
        setenv("TORVA_COM2", sim_->device().c_str(), 1);
        ASSERT_EQ(serial_open(PORT), 0);
        reset_();
        cat_link_active = 1;
        std::memset(cat_block, 0, sizeof cat_block);
        cat_series_open = 0;
        failure_reports = 0;
        cat_set_failure_report(count_failure);
        mark();
    }

    // As start, then the whole status read so that the image matches the radio; the log is
    // marked so that only later blocks count.
    void start_synced(const Options& options) {
        start(options);
        ASSERT_EQ(series_read_status(), 0);
        mark();
    }

    // As start_synced, then the frames loaded from the image and the log marked again.
    void start_loaded(const Options& options) {
        start_synced(options);
        frame_model().defaults_load();
        refresh_from_image();
        mark();
    }

    void TearDown() override {
        cat_set_failure_report(nullptr);
        serial_restore_uart(PORT);
        unsetenv("TORVA_COM2");
        sim_.reset();
    }

    void mark() { mark_ = log().size(); }

    std::string sim_log_path() const { return dir_.path("log"); }
    Lines log() const { return simtest::sim_file_lines(sim_log_path()); }
    Lines since_mark() const {
        Lines all = log();
        return Lines(all.begin() + std::min(mark_, all.size()), all.end());
    }

    // The radio answers no ordinary command, so a status read closes what was sent: once its
    // answer is in, every block before it is in the log. The image is read anew. Its P2..P4
    // are what the command before it left.
    Lines sent_since_mark() {
        EXPECT_EQ(cat_command(SERIES_OP_STATUS, 0), 0);
        Lines lines = since_mark();
        EXPECT_FALSE(lines.empty());
        if (lines.empty()) return lines;
        EXPECT_EQ(lines.back().substr(0, 5), STATUS_REQUEST_LINE.substr(0, 5));
        lines.pop_back();
        return lines;
    }

    // The simulator's image (as the radio sends it) after the last block.
    simtest::Bytes sim_image() const { return simtest::sim_state_read(dir_.path("state")); }

    std::unique_ptr<simtest::SimProcess> sim_;

private:
    const char* model_;
    void (*reset_)();
    simtest::SimTempDir dir_;
    std::size_t mark_ = 0;
};
