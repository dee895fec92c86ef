// CAT exchanges of the FT-980 driver against radiosim: with real wire pacing, the wall time of an
// exchange against the wire time of its bytes (wire_ratio, ideal 1.0), on the simulator's
// pseudo-terminal and through ser2net on the loopback address; without pacing, the CPU time the
// driver spends per exchange.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/ser2net_server.h"
#include "cat/cat_engine.h"
#include "cat/serial_port.h"
#include "models/ft980/ft980_commands.h"
#include "models/ft980/ft980_driver.h"
#include "tests/sim_client.h"

namespace {

constexpr int PORT = 0;
constexpr double WIRE_BYTE_SECONDS = 11.0 / 4800.0;  // 8N2 at 4800 baud
constexpr int EXCHANGE_FIXED_BYTES = 15;             // block, echo, status request
constexpr int FULL_STATUS_BYTES = 148;
constexpr int FREQUENCY_REPLY_BYTES = 5;

// How the CAT port reaches the simulator: its pseudo-terminal, or ser2net serving it on the
// loopback address.
enum class Link { DIRECT, SER2NET };

// A simulated radio on the CAT port for the length of one benchmark.
class BenchRadio {
public:
    BenchRadio(bool paced, Link link) {
        std::vector<std::string> options = {"--cat", "on"};
        if (paced) options.push_back("--pace");
        sim_ = std::make_unique<simtest::SimProcess>(options);
        if (!sim_->started()) return;
        std::string port = sim_->device();
        if (link == Link::SER2NET) {
            if (Ser2netServer::installed_program() == nullptr) {
                problem_ = "ser2net is not installed";
                return;
            }
            server_ = std::make_unique<Ser2netServer>(sim_->device());
            problem_ = "ser2net did not start";
            if (!server_->started()) return;
            port = server_->address();
        }
        setenv("TORVA_COM1", port.c_str(), 1);
        problem_ = "the port did not open";
        if (serial_open(PORT) != 0) return;
        problem_ = nullptr;
        ft980_driver().link_init();
        cat_link_active = 1;
    }
    ~BenchRadio() { serial_restore_uart(PORT); }
    // Why the benchmark cannot run; nullptr when it can.
    const char* problem() const { return problem_; }

private:
    std::unique_ptr<simtest::SimProcess> sim_;
    std::unique_ptr<Ser2netServer> server_;
    const char* problem_ = "radiosim did not start";
};

int set_frequency(int64_t i) {
    const uint8_t a[] = {0x01, 0x42, 0x00, 0x00}, b[] = {0x01, 0x42, 0x01, 0x00};
    return radio_set_freq_bcd(i % 2 ? a : b);
}

int read_status(int64_t) {
    return ft980_driver().read_status();
}

void run(benchmark::State& state, bool paced, int (*exchange)(int64_t), int reply_bytes,
         Link link = Link::DIRECT) {
    BenchRadio radio(paced, link);
    if (radio.problem() != nullptr) {
        state.SkipWithError(radio.problem());
        return;
    }
    double wall = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (exchange(n++) != 0) {
            state.SkipWithError("exchange failed");
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double wire = (EXCHANGE_FIXED_BYTES + reply_bytes) * WIRE_BYTE_SECONDS;
    if (paced) state.counters["wire_ratio"] = wall / (static_cast<double>(n) * wire);
    state.counters["wire_ms"] = wire * 1000;
}

void BM_ReadStatusPaced(benchmark::State& state) {
    run(state, true, read_status, FULL_STATUS_BYTES);
}
void BM_SetFreqPaced(benchmark::State& state) {
    run(state, true, set_frequency, FREQUENCY_REPLY_BYTES);
}
void BM_ReadStatusPacedSer2net(benchmark::State& state) {
    run(state, true, read_status, FULL_STATUS_BYTES, Link::SER2NET);
}
void BM_SetFreqPacedSer2net(benchmark::State& state) {
    run(state, true, set_frequency, FREQUENCY_REPLY_BYTES, Link::SER2NET);
}
void BM_ReadStatusCpu(benchmark::State& state) {
    run(state, false, read_status, FULL_STATUS_BYTES);
}
void BM_SetFreqCpu(benchmark::State& state) {
    run(state, false, set_frequency, FREQUENCY_REPLY_BYTES);
}

BENCHMARK(BM_ReadStatusPaced)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetFreqPaced)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStatusPacedSer2net)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetFreqPacedSer2net)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStatusCpu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetFreqCpu)->Unit(benchmark::kMicrosecond);

}  // namespace
