// Key to screen with a network client: the whole program runs on a pseudo-terminal of 80x25
// against radiosim (paced, 4800 baud) and gets Right and Left in turn on the menu bar, each
// after a pause of its own, and each timed from the key written to the highlight's move read
// back from the terminal. Once alone, once with a client on the /NET port that asks "f" every
// second and reads the answer: such a client lets the program read the radio's status in its
// idle turns, which a key arriving meanwhile waits for. Counters: the median and worst key, the
// keys slower than LATE_MS, the ratio of the median to the median without a client (same
// model, same pauses), the client's worst answer and the blocks the radio received while the
// keys were timed.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/sim_client.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr int KEYS = 40;
// The pause before each key, drawn alike for every case: some shorter than the second of
// quiet after which the program reads the radio for a client, most longer.
constexpr int PAUSE_MIN_MS = 250, PAUSE_MAX_MS = 2750;
constexpr unsigned PAUSE_SEED = 980747;
constexpr int KEY_TIMEOUT_MS = 5000;
constexpr double LATE_MS = 50;  // a key slower than this waited for the radio
constexpr int START_TIMEOUT_MS = 15000;
constexpr int SETTLE_MS = 2000;  // after the menu bar first shows: start-up's radio work
constexpr int POLL_PERIOD_MS = 1000;
constexpr int ANSWER_TIMEOUT_MS = 5000;
constexpr int STOP_TIMEOUT_MS = 5000;

// What the terminal receives when the menu bar's highlight lands on a title (xterm-256color:
// black on light grey before the title's text).
constexpr std::string_view ON_RADIO = "\x1b[47mRadio";
constexpr std::string_view ON_LOG = "\x1b[47mLog";
constexpr std::string_view KEY_RIGHT = "\x1b[C";
constexpr std::string_view KEY_LEFT = "\x1b[D";

int port_free() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

double median_of(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The program on the slave side of a pseudo-terminal whose master this side reads.
class ProgramRun {
public:
    ProgramRun(const std::string& program, const std::string& device, int port) {
        winsize size{25, 80, 0, 0};
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            setenv("TORVA_COM1", device.c_str(), 1);
            setenv("TERM", "xterm-256color", 1);
            setenv("LANG", "C.UTF-8", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            const std::string net = "/NET:" + std::to_string(port);
            execl(program.c_str(), program.c_str(), "/COM1", net.c_str(), nullptr);
            _exit(127);
        }
    }
    ~ProgramRun() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            const auto deadline = Clock::now() + std::chrono::milliseconds(STOP_TIMEOUT_MS);
            while (waitpid(pid_, nullptr, WNOHANG) == 0) {
                if (Clock::now() > deadline) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, nullptr, 0);
                    break;
                }
                drain_until(Clock::now() + std::chrono::milliseconds(10));
            }
        }
        if (master_ >= 0) close(master_);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool started() const { return pid_ > 0 && master_ >= 0; }

    bool send(std::string_view keys) {
        seen_.clear();
        return write(master_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
    }

    // Reads until the marker has arrived since the last send (true, with the time its last
    // chunk was read) or the deadline.
    bool wait_for(std::string_view marker, Clock::time_point deadline, Clock::time_point& at) {
        while (seen_.find(marker) == std::string::npos) {
            if (!read_some(deadline)) return false;
            at = Clock::now();
        }
        return true;
    }

    // Reads whatever arrives until the deadline, so that the program never waits to write.
    void drain_until(Clock::time_point deadline) {
        while (read_some(deadline)) {
        }
    }

private:
    // One chunk, or false at the deadline or the end of the output.
    bool read_some(Clock::time_point deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[8192];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    std::string seen_;  // since the last send
};

// A client on the program's port that asks for the frequency every second and reads the
// answer, on a thread of its own until destroyed.
class PollingClient {
public:
    explicit PollingClient(int port) : thread_([this, port] { run(port); }) {}
    ~PollingClient() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    PollingClient(const PollingClient&) = delete;
    PollingClient& operator=(const PollingClient&) = delete;

    int answers() const { return answers_; }
    int failures() const { return failures_; }
    double worst_ms() const { return worst_us_ / 1000.0; }

private:
    void run(int port) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ++failures_;
            close(fd);
            return;
        }
        auto next = Clock::now();
        std::unique_lock lock(mutex_);
        while (!stop_) {
            lock.unlock();
            const auto asked = Clock::now();
            if (ask(fd)) {
                ++answers_;
                const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                    Clock::now() - asked);
                worst_us_ = std::max<int64_t>(worst_us_, us.count());
            } else {
                ++failures_;
            }
            next += std::chrono::milliseconds(POLL_PERIOD_MS);
            lock.lock();
            wake_.wait_until(lock, next, [this] { return stop_; });
        }
        close(fd);
    }

    static bool ask(int fd) {
        if (send(fd, "f\n", 2, MSG_NOSIGNAL) != 2) return false;
        std::string answer;
        const auto deadline = Clock::now() + std::chrono::milliseconds(ANSWER_TIMEOUT_MS);
        while (answer.find('\n') == std::string::npos) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd p{fd, POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[256];
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            answer.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<int> answers_{0}, failures_{0};
    std::atomic<int64_t> worst_us_{0};
    std::thread thread_;
};

struct Radio {
    const char* sim;
    const char* program;
};

const Radio FT980 = {"ft980", "TORVA980"};
const Radio FT747 = {"ft747", "TORVA747"};

std::map<std::string, double>& alone_medians() {
    static std::map<std::string, double> medians;
    return medians;
}

void key_to_screen(benchmark::State& state, const Radio& radio, bool with_client) {
    simtest::SimTempDir dir;
    const std::string log = dir.path("log");
    simtest::SimProcess sim({"--pace", "--log", log}, radio.sim);
    if (!sim.started()) {
        state.SkipWithError("radiosim did not start");
        return;
    }
    const int port = port_free();
    ProgramRun program(std::string(TORVA_BIN_DIR) + "/" + radio.program, sim.device(), port);
    Clock::time_point at;
    if (!program.started() ||
        !program.wait_for(ON_RADIO, Clock::now() + std::chrono::milliseconds(START_TIMEOUT_MS),
                          at)) {
        state.SkipWithError("the program did not reach its menu bar");
        return;
    }
    program.drain_until(Clock::now() + std::chrono::milliseconds(SETTLE_MS));
    std::unique_ptr<PollingClient> client;
    if (with_client) {
        client = std::make_unique<PollingClient>(port);
        program.drain_until(Clock::now() + std::chrono::milliseconds(POLL_PERIOD_MS));
    }

    std::mt19937 random(PAUSE_SEED);
    std::uniform_int_distribution<int> pause(PAUSE_MIN_MS, PAUSE_MAX_MS);
    const size_t blocks_before = simtest::sim_file_lines(log).size();
    std::vector<double> keys;
    bool on_log = false;
    for (auto _ : state) {
        program.drain_until(Clock::now() + std::chrono::milliseconds(pause(random)));
        const auto sent = Clock::now();
        if (!program.send(on_log ? KEY_LEFT : KEY_RIGHT) ||
            !program.wait_for(on_log ? ON_RADIO : ON_LOG,
                              sent + std::chrono::milliseconds(KEY_TIMEOUT_MS), at)) {
            state.SkipWithError("a key did not show on the screen");
            return;
        }
        on_log = !on_log;
        const double ms = Ms(at - sent).count();
        keys.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    const double median = median_of(keys);
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = *std::max_element(keys.begin(), keys.end());
    state.counters["late_keys"] = static_cast<double>(
        std::count_if(keys.begin(), keys.end(), [](double ms) { return ms > LATE_MS; }));
    state.counters["radio_blocks"] =
        static_cast<double>(simtest::sim_file_lines(log).size() - blocks_before);
    if (!with_client) {
        alone_medians()[radio.sim] = median;
        return;
    }
    const auto alone = alone_medians().find(radio.sim);
    if (alone != alone_medians().end() && alone->second > 0)
        state.counters["ratio"] = median / alone->second;
    state.counters["client_worst_ms"] = client->worst_ms();
    state.counters["client_answers"] = client->answers();
    if (client->failures() > 0) state.SkipWithError("the client's questions went unanswered");
}

// Each model alone first: the client's case divides by its median.
void register_cases() {
    for (const Radio* radio : {&FT980, &FT747})
        for (const bool with_client : {false, true}) {
            const std::string name = std::string("key_to_screen/") + radio->program +
                                     (with_client ? "/client" : "/alone");
            benchmark::RegisterBenchmark(name.c_str(), key_to_screen, *radio, with_client)
                ->Iterations(KEYS)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
}

[[maybe_unused]] const int REGISTERED = (register_cases(), 0);

}  // namespace
