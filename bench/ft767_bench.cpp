// The CAT time of the FT-767GX against radiosim ft767 with real wire pacing: the start-up with
// the band module probe, and a Front Panel change of VFO-A's frequency, against the time the line
// takes (line_ratio, ideal 1.0): for each command 25 ms before it and before its status
// request, and the wire time at 4800 baud, 8N2, of the block, its echo, the status request and
// the answer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_radio.h"
#include "models/ft767/ft767_image.h"
#include "models/ft767/ft767_model.h"
#include "radio/frame_state.h"
#include "radio/push.h"
#include "radio/status_frame.h"

namespace {

constexpr double PAUSE_SECONDS = FT767_BLOCK_DELAY_MS / 1000.0;
constexpr int EXCHANGE_BYTES = 15;  // block, echo, status request
const std::string STATUS_REQUEST = "0B";

// The line time of the commands in log lines; each is followed by its status request.
double line_seconds(const std::vector<std::string>& lines) {
    double seconds = 0;
    for (const std::string& line : lines) {
        if (line.compare(0, 2, STATUS_REQUEST) == 0) continue;
        unsigned opcode = 0, p1 = 0;
        std::sscanf(line.c_str(), "%x %x", &opcode, &p1);
        const int reply = ft767_reply_length(static_cast<uint8_t>(opcode), static_cast<uint8_t>(p1));
        seconds += 2 * PAUSE_SECONDS + (EXCHANGE_BYTES + reply) * WIRE_BYTE_SECONDS;
    }
    return seconds;
}

int start_up(int64_t) {
    return radio_driver().start();
}

int front_panel_change(int64_t i) {
    std::strcpy(status_frame_state.band_rows[0].freq, i % 2 ? "014.310.00" : "014.320.00");
    return radio_update_after_status_edit();
}

void run(benchmark::State& state, int (*work)(int64_t)) {
    BenchRadio bench("ft767", {"--modules", "2m"}, FT767_MODEL);
    if (!bench.ok() || radio_driver().start() != RADIO_DONE) {
        state.SkipWithError("radiosim did not start");
        return;
    }
    frame_model().defaults_load();
    refresh_from_image();
    double wall = 0, line = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const size_t before = bench.log().size();
        const auto t0 = std::chrono::steady_clock::now();
        if (work(n++) != RADIO_DONE) {
            state.SkipWithError("the work failed");
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const std::vector<std::string> all = bench.log();
        line += line_seconds(std::vector<std::string>(all.begin() + static_cast<long>(before),
                                                      all.end()));
    }
    state.counters["line_ms"] = line * 1000 / static_cast<double>(n);
    state.counters["line_ratio"] = wall / line;
}

void BM_StartUpWithProbe(benchmark::State& state) {
    run(state, start_up);
}

void BM_FrontPanelChange(benchmark::State& state) {
    run(state, front_panel_change);
}

BENCHMARK(BM_StartUpWithProbe)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontPanelChange)->Iterations(4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
