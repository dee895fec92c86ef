// What the terminal console writes to the terminal: bytes for a full repaint and
// for one typed character (one cell and the cursor one column on), and the CPU
// time of present(). The console writes to a pseudo-terminal of 80x25 whose
// other side counts the bytes; TERM is xterm-256color, the locale UTF-8.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/screen.h"
#include "platform/terminal_console.h"

namespace {

constexpr char MARKER = '\xFF';  // never part of UTF-8 text or of a control sequence

// A pseudo-terminal whose far side is read by a thread of its own, so that no
// write ever waits for room, and counted.
struct CountedTerminal {
    int master = -1, slave = -1;
    std::unique_ptr<TerminalConsole> console;
    std::mutex mutex;
    std::condition_variable arrived;
    size_t bytes = 0;  // since the last take_bytes
    int markers = 0;   // markers read so far
    int markers_sent = 0;

    CountedTerminal() {
        winsize ws{SCREEN_ROWS, SCREEN_COLS, 0, 0};
        if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) std::abort();
        setenv("LC_ALL", "C.UTF-8", 1);
        TerminalOptions options;
        options.in = fdopen(dup(slave), "r");
        options.out = fdopen(dup(slave), "w");
        options.term = "xterm-256color";
        std::string error;
        console = TerminalConsole::open(options, error);
        if (!console) {
            std::fprintf(stderr, "render_bench: %s\n", error.c_str());
            std::abort();
        }
        std::thread(&CountedTerminal::count, this).detach();
    }

    void count() {
        char buf[8192];
        for (ssize_t r; (r = read(master, buf, sizeof buf)) > 0;) {
            std::lock_guard lock(mutex);
            for (ssize_t i = 0; i < r; ++i) {
                if (buf[i] == MARKER)
                    ++markers;
                else
                    ++bytes;
            }
            arrived.notify_all();
        }
    }

    // Bytes the terminal received since the last call. The marker written after
    // them arrives last, so once it is read everything has been counted.
    size_t take_bytes() {
        if (write(slave, &MARKER, 1) != 1) std::abort();
        ++markers_sent;
        std::unique_lock lock(mutex);
        arrived.wait(lock, [this] { return markers == markers_sent; });
        return std::exchange(bytes, 0);
    }
};

CountedTerminal& terminal() {
    static CountedTerminal t;
    return t;
}

void box(int left, int top, int right, int bottom, uint8_t attr) {
    screen_set_attr(attr);
    for (int r = top; r <= bottom; ++r) {
        screen_goto(left, r);
        for (int c = left; c <= right; ++c) {
            bool edge_r = r == top || r == bottom, edge_c = c == left || c == right;
            uint8_t ch = !edge_r && !edge_c ? ' '
                         : !edge_r          ? 0xB3
                         : !edge_c          ? 0xC4
                         : r == top         ? (c == left ? 0xDA : 0xBF)
                                            : (c == left ? 0xC0 : 0xD9);
            screen_putc(static_cast<char>(ch));
        }
    }
}

// A screen like the programs show: menu bar, clock, frames with frequency rows.
void paint_typical() {
    screen_reset();
    screen_set_attr(0x70);
    screen_goto(1, 1);
    screen_write("  Radio   Memories   ExMems   SnapShot   QuickLog   Other                 ");
    screen_set_attr(0x0F);
    screen_goto(64, 1);
    screen_write("04/23/89 17:27:05");
    box(1, 3, 80, 12, 0x1F);
    box(1, 14, 40, 24, 0x0F);
    box(42, 14, 80, 24, 0x0F);
    for (int r = 4; r <= 11; ++r) {
        screen_set_attr(0x1E);
        screen_goto(3, r);
        screen_printf("VFO%d  14.%.3d.00  USB  comment text for row %d", r - 3, 100 + r * 7, r);
    }
    screen_set_attr(0x07);
    for (int r = 15; r <= 23; ++r) {
        screen_goto(3, r);
        screen_printf("CH%.2d  7.%.3d.50  LSB", r, 40 + r);
        screen_goto(44, r);
        screen_printf("ExMem %.2d  21.%.3d.00  CW", r, 200 + r);
    }
    screen_goto(20, 5);
}

// Every cell in a colour of its own: the most a repaint can cost.
void paint_every_cell_coloured() {
    screen_reset();
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
        screen_goto(1, r);
        for (int c = 1; c <= SCREEN_COLS; ++c) {
            screen_set_attr(static_cast<uint8_t>((r * 7 + c * 3) & 0x7F));
            screen_putc(static_cast<char>(c % 2 ? 0xC4 : 'A' + r % 26));
        }
    }
}

void full_repaint(benchmark::State& state, void (*paint)()) {
    CountedTerminal& t = terminal();
    paint();
    t.console->present();
    t.take_bytes();
    size_t bytes = 0;
    for (auto _ : state) {
        t.console->redraw();
        t.console->present();
        state.PauseTiming();
        bytes += t.take_bytes();
        state.ResumeTiming();
    }
    state.counters["bytes"] = benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
}

void BM_FullRepaintTypical(benchmark::State& state) {
    full_repaint(state, paint_typical);
}
void BM_FullRepaintEveryCellColoured(benchmark::State& state) {
    full_repaint(state, paint_every_cell_coloured);
}

// Typing into a 40-column field: the character appears, the cursor moves on.
void BM_OneKey(benchmark::State& state) {
    CountedTerminal& t = terminal();
    paint_typical();
    t.console->present();
    t.take_bytes();
    size_t bytes = 0;
    int i = 0;
    for (auto _ : state) {
        int col = 20 + i % 40;
        screen_set_attr(0x1E);
        screen_goto(col, 5);
        screen_putc(static_cast<char>('a' + i % 26));
        ++i;
        t.console->present();
        state.PauseTiming();
        bytes += t.take_bytes();
        state.ResumeTiming();
    }
    state.counters["bytes"] = benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
}

void BM_PresentUnchanged(benchmark::State& state) {
    CountedTerminal& t = terminal();
    paint_typical();
    t.console->present();
    t.take_bytes();
    for (auto _ : state) t.console->present();
    state.counters["bytes"] =
        benchmark::Counter(double(t.take_bytes()), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_FullRepaintTypical);
BENCHMARK(BM_FullRepaintEveryCellColoured);
BENCHMARK(BM_OneKey);
BENCHMARK(BM_PresentUnchanged);

}  // namespace
