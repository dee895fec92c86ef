// The CAT time of the radios on the status link (FT-747GX, FT-757GX/II) against radiosim with
// real wire pacing: the start-up, and a Front Panel change of VFO-A's frequency as the program
// sends it, against the time the line takes (line_ratio, ideal 1.0): the 85 ms pause before
// each block, and the wire time at 4800 baud, 8N2, of the radio's answers and of each block the
// radio answers, which it must have whole first. A block without an answer goes out while the
// program waits the pause before the next one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "bench/bench_radio.h"
#include "modelkit/status_link.h"
#include "models/ft747/ft747_model.h"
#include "models/ft757ii/ft757ii_model.h"
#include "radio/frame_state.h"
#include "radio/push.h"
#include "radio/status_frame.h"

namespace {

constexpr double PAUSE_SECONDS = STATUS_LINK_DELAY_MS / 1000.0;
constexpr int BLOCK_BYTES = 5;

struct StatusRadio {
    const char* sim;
    const RadioModel* model;
    int start_reply_bytes;  // the answer to the series start
    int status_bytes;
};

const StatusRadio FT747 = {"ft747", &FT747_MODEL, 0, 344};
const StatusRadio FT757II = {"ft757ii", &FT757II_MODEL, 75, 75};

// The line time of blocks sent, each after its pause, of which some are answered.
double line_seconds(int blocks, int answered, int answer_bytes) {
    return blocks * PAUSE_SECONDS + (answered * BLOCK_BYTES + answer_bytes) * WIRE_BYTE_SECONDS;
}

// The series start and the status request.
constexpr int SERIES_BLOCKS = 2;
double series_seconds(const StatusRadio& radio, int more_blocks) {
    const int answered = radio.start_reply_bytes > 0 ? 2 : 1;
    return line_seconds(SERIES_BLOCKS + more_blocks, answered,
                        radio.start_reply_bytes + radio.status_bytes);
}

int start_up(int64_t) {
    return radio_driver().start();
}

// The series, then the clarifier off, VFO-A selected, its frequency and its mode.
int front_panel_change(int64_t i) {
    std::strcpy(status_frame_state.band_rows[0].freq, i % 2 ? "14.310.00" : "14.320.00");
    return radio_update_after_status_edit();
}
constexpr int FRONT_PANEL_WRITES = 4;

void run(benchmark::State& state, const StatusRadio& radio, int (*exchange)(int64_t),
         double reference) {
    BenchRadio bench(radio.sim, {}, *radio.model);
    if (!bench.ok() || radio_driver().start() != RADIO_DONE) {
        state.SkipWithError("radiosim did not start");
        return;
    }
    frame_model().defaults_load();
    refresh_from_image();
    double wall = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (exchange(n++) != RADIO_DONE) {
            state.SkipWithError("exchange failed");
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["line_ms"] = reference * 1000;
    state.counters["line_ratio"] = wall / (static_cast<double>(n) * reference);
}

void BM_StartUp(benchmark::State& state, const StatusRadio* radio) {
    run(state, *radio, start_up, series_seconds(*radio, 0));
}

void BM_FrontPanelChange(benchmark::State& state, const StatusRadio* radio) {
    run(state, *radio, front_panel_change, series_seconds(*radio, FRONT_PANEL_WRITES));
}

BENCHMARK_CAPTURE(BM_StartUp, ft747, &FT747)->Iterations(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrontPanelChange, ft747, &FT747)
    ->Iterations(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, ft757ii, &FT757II)
    ->Iterations(6)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrontPanelChange, ft757ii, &FT757II)
    ->Iterations(6)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
