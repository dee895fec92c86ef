// Test fixture: the FT-757GX driver sending to radiosim ft757, which answers nothing; its block
// log ("OP P1 P2 P3 P4") and its state file show what arrived and what the radio made of it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cat/cat_engine.h"
#include "cat/cat_failure.h"
#include "cat/serial_port.h"
#include "models/ft757/ft757_driver.h"
#include "models/ft757/ft757_record.h"
#include "tests/sim_client.h"

using Lines = std::vector<std::string>;
using Options = std::vector<std::string>;

class Ft757SimRadio : public testing::Test {
protected:
    static constexpr int PORT = 1;  // COM2

    static inline int failure_reports = 0;
    static void count_failure() { ++failure_reports; }

    // radiosim with the options, its device as the CAT port, and the record in the same state.
    void start(Options options, const Ft757Record& record = {}) {
        sim_start(std::move(options), record);
        setenv("TORVA_COM2", sim_->device().c_str(), 1);
        ASSERT_EQ(serial_open(PORT), 0);
        cat_link_active = 1;
    }

    // As start-up with a port whose device is not there (yet): offline, as the program starts
    // then. radiosim runs, for device_appears().
    void start_offline(Options options, const Ft757Record& record = {}) {
        sim_start(std::move(options), record);
        setenv("TORVA_COM2", dir_.path("missing").c_str(), 1);
        ASSERT_EQ(serial_open(PORT), -1);
        cat_link_active = 0;
    }
    // The port's name now leads to radiosim's device (an adapter plugged in).
    void device_appears() { setenv("TORVA_COM2", sim_->device().c_str(), 1); }

    void TearDown() override {
        cat_set_failure_report(nullptr);
        serial_restore_uart(PORT);
        unsetenv("TORVA_COM2");
        sim_.reset();
    }

    Lines log() const { return simtest::sim_file_lines(dir_.path("log")); }

    // The radio answers nothing, so what it received is read from its log: count lines, waited
    // for, and then until no more have come for a moment (the radio may still be working
    // through blocks the program wrote at once).
    Lines received(size_t count) const {
        using Clock = std::chrono::steady_clock;
        constexpr auto QUIET = std::chrono::milliseconds(150);
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        Lines lines = log();
        for (auto grew = Clock::now(); Clock::now() < deadline;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Lines now = log();
            if (now.size() != lines.size()) grew = Clock::now();
            lines = std::move(now);
            if (lines.size() >= count && Clock::now() - grew >= QUIET) break;
        }
        return lines;
    }

    // The simulator's state: flags (0x01 split, 0x02 clarifier, 0x04 VFO-B, 0x08 memory mode),
    // the channel 1..8, then VFO-A, VFO-B and the channels as 4 BCD bytes each.
    simtest::Bytes sim_state() const { return simtest::sim_state_read(dir_.path("state")); }

    std::unique_ptr<simtest::SimProcess> sim_;

private:
    void sim_start(Options options, const Ft757Record& record) {
        options.insert(options.end(), {"--log", dir_.path("log"), "--state", dir_.path("state")});
        sim_ = std::make_unique<simtest::SimProcess>(options, "ft757");
        ASSERT_TRUE(sim_->started());
        ft757_driver().link_init();
        ft757_record = record;
        ft757_series_open = 0;
        failure_reports = 0;
        cat_set_failure_report(count_failure);
    }

    simtest::SimTempDir dir_;
};
