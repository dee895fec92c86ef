#include "platform/restore.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int MAX_RESTORES = 16;
constexpr int HANDLED_SIGNALS[] = {SIGTERM, SIGHUP, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void (*restores[MAX_RESTORES])();
volatile sig_atomic_t restore_count = 0;
volatile sig_atomic_t deferrals = 0;
volatile sig_atomic_t deferred_signal = 0;
volatile sig_atomic_t restoring = 0;

// Each function is taken off the list before it runs, so none runs twice, not
// even when it crashes itself or a signal arrives meanwhile.
void restore_run_all() {
    restoring = 1;
    while (restore_count > 0) {
        sig_atomic_t n = restore_count - 1;
        restore_count = n;
        restores[n]();
    }
}

// A SIGTERM or SIGHUP while the program is on its way out (a closed terminal is noticed as the
// end of its input and gives a SIGHUP too) does not cut the restores short.
void restore_on_signal(int sig) {
    if ((sig == SIGTERM || sig == SIGHUP) && (deferrals > 0 || restoring)) {
        deferred_signal = sig;
        return;
    }
    restore_run_all();
    signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void restore_install_handlers() {
    struct sigaction sa {};
    sa.sa_handler = restore_on_signal;
    sigfillset(&sa.sa_mask);  // no other handler runs in between
    for (int sig : HANDLED_SIGNALS) {
        struct sigaction old {};
        sigaction(sig, &sa, &old);
        if (old.sa_handler == SIG_IGN) sigaction(sig, &old, nullptr);  // nohup and the like
    }
    std::atexit(restore_run_all);
}

}  // namespace

void restore_on_exit_add(void (*fn)()) {
    static bool installed = false;
    if (!installed) {
        restore_install_handlers();
        installed = true;
    }
    if (restore_count < MAX_RESTORES) {
        restores[restore_count] = fn;
        restore_count = restore_count + 1;
    } else {
        std::abort();  // a fixed handful of callers: more is a programming error
    }
}

ExitDeferral::ExitDeferral() {
    deferrals = deferrals + 1;
}

ExitDeferral::~ExitDeferral() {
    deferrals = deferrals - 1;
    if (deferrals == 0 && deferred_signal != 0) restore_on_signal(deferred_signal);
}

void break_ignore_install() {
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP}) signal(sig, SIG_IGN);
}
