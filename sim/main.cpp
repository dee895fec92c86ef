// radiosim: a simulated radio on a pseudo-terminal, for the tests of the CAT drivers.
//
//   radiosim MODEL [options]
//
// Prints the device path as the first line on stdout and serves it until SIGTERM, SIGINT or
// the end of stdin (unless stdin is a terminal).

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "sim/model.h"
#include "sim/pty.h"
#include "sim/sim_files.h"
#include "sim/sim_loop.h"
#include "sim/sim_options.h"

namespace {

// The handler can take no argument of its own, so the pipe has to be global. Its read end becomes
// the loop's wake_fd.
int wake_pipe[2] = {-1, -1};

// Only calls write, which is allowed in a signal handler. The byte's value doesn't matter, as the
// loop ends on readiness without reading it. If the pipe is full the write fails at once, and the
// read end is readable anyway.
void signal_wake(int) {
    char byte = 1;
    ssize_t ignored = write(wake_pipe[1], &byte, 1);
    (void)ignored;
}

bool signals_install() {
    // The pipe comes before the handlers, or an early signal would write to descriptor -1.
    if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action {};
    action.sa_handler = signal_wake;
    sigemptyset(&action.sa_mask);
    // With SIGPIPE ignored, a write to a closed stdout or stderr returns an error instead of
    // killing the process.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    // A signal mask is inherited through exec, so a parent may have left the stop signals blocked.
    // Unblocking comes last: one already pending then reaches signal_wake and not the default
    // action.
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0 &&
           sigaction(SIGPIPE, &ignore, nullptr) == 0 &&
           sigprocmask(SIG_UNBLOCK, &stop_signals, nullptr) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace radiosim;
    SimOptions options;
    std::unique_ptr<SimModel> model;
    std::string error = sim_options_parse(argc, argv, options, model);
    if (options.version) {
        std::printf("radiosim %s\n", TORVA_VERSION);
        return 0;
    }
    if (options.help) {
        std::fputs(sim_usage(model.get()).c_str(), stdout);
        return 0;
    }
    // Past this check model is set: the parser returns no error without a model only for help or
    // version.
    if (!error.empty()) {
        std::fprintf(stderr, "radiosim: %s\n%s", error.c_str(), sim_usage(model.get()).c_str());
        return 2;
    }
    model->start();
    if (!signals_install()) {
        std::perror("radiosim: signals");
        return 1;
    }
    SimLog log;
    if (!options.log_path.empty() && !log.open(options.log_path)) {
        std::fprintf(stderr, "radiosim: cannot open %s\n", options.log_path.c_str());
        return 1;
    }
    // Written before the path is printed, so an observer that has the path can already read the
    // start state.
    if (!options.state_path.empty() && !state_write(options.state_path, model->image())) {
        std::fprintf(stderr, "radiosim: cannot write %s\n", options.state_path.c_str());
        return 1;
    }
    Pty pty;
    if (std::string pty_error = pty_open(pty); !pty_error.empty()) {
        std::fprintf(stderr, "radiosim: %s\n", pty_error.c_str());
        return 1;
    }
    SimLoop loop(*model, options, options.log_path.empty() ? nullptr : &log, pty, wake_pipe[0]);
    loop.start();
    std::printf("%s\n", pty.path.c_str());
    // On a pipe stdout is fully buffered; without the flush the path would stay in the buffer
    // while run() blocks.
    std::fflush(stdout);
    loop.run();
    pty_close(pty);
    return 0;
}
