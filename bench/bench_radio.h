// A simulated radio, paced at 4800 baud, on the CAT port for the length of one benchmark, with
// its model installed and a console whose pauses take their real time.
#pragma once

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cat/cat_engine.h"
#include "cat/serial_port.h"
#include "platform/headless.h"
#include "shell/radio_model.h"
#include "tests/sim_client.h"

constexpr double WIRE_BYTE_SECONDS = 11.0 / 4800.0;  // 8N2 at 4800 baud

class PausingConsole final : public HeadlessConsole {
public:
    void sleep_ms(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

class BenchRadio {
public:
    BenchRadio(const char* sim, std::vector<std::string> options, const RadioModel& model) {
        options.insert(options.end(), {"--pace", "--log", dir_.path("log")});
        sim_ = std::make_unique<simtest::SimProcess>(options, sim);
        if (!sim_->started()) return;
        setenv("TORVA_COM1", sim_->device().c_str(), 1);
        ok_ = serial_open(PORT) == 0;
        console_set(&console_);
        radio_model_install(model);
        radio_driver().link_init();
        cat_link_active = 1;
    }
    ~BenchRadio() {
        serial_restore_uart(PORT);
        console_set(nullptr);
    }
    BenchRadio(const BenchRadio&) = delete;
    BenchRadio& operator=(const BenchRadio&) = delete;

    bool ok() const { return ok_; }
    // The blocks the simulator received, as "OP P1 P2 P3 P4".
    std::vector<std::string> log() const { return simtest::sim_file_lines(dir_.path("log")); }

private:
    static constexpr int PORT = 0;
    PausingConsole console_;
    simtest::SimTempDir dir_;
    std::unique_ptr<simtest::SimProcess> sim_;
    bool ok_ = false;
};
