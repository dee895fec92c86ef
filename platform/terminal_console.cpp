#include "platform/terminal_console.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <vector>

#include "platform/cp437.h"
#include "platform/io_watch.h"
#include "platform/restore.h"

namespace {

// What the signal handlers and the exit restore need, kept outside the object
// so that they can use it at any moment.
int wake_pipe[2] = {-1, -1};  // SIGWINCH and SIGCONT wake the waits through it
volatile sig_atomic_t console_open = 0;
int restore_fd = -1;
termios restore_tio;
bool restore_tio_valid = false;
char restore_seq[256];
size_t restore_len = 0;
struct sigaction old_winch, old_cont;

constexpr char WAKE_RESIZE = 'W';
constexpr char WAKE_CONTINUE = 'C';

void on_wake_signal(int sig) {
    int saved = errno;
    char c = sig == SIGWINCH ? WAKE_RESIZE : WAKE_CONTINUE;
    ssize_t ignored = write(wake_pipe[1], &c, 1);  // pipe full: a wake is pending anyway
    (void)ignored;
    errno = saved;
}

constexpr int RESTORE_WRITE_WAIT_MS = 200;

// Async-signal-safe stand-in for endwin: attributes off, cursor on, the
// terminal's own screen back, the line settings as they were. A terminal that
// takes no output (stopped by XOFF, a stalled connection) must not keep the
// program from ending, so the write gives up after a short wait.
void terminal_restore() {
    if (!console_open) return;
    console_open = 0;
    int flags = fcntl(restore_fd, F_GETFL);
    if (flags >= 0) fcntl(restore_fd, F_SETFL, flags | O_NONBLOCK);
    for (size_t done = 0; done < restore_len;) {
        ssize_t n = write(restore_fd, restore_seq + done, restore_len - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (errno == EAGAIN) {
            pollfd pfd{restore_fd, POLLOUT, 0};
            if (poll(&pfd, 1, RESTORE_WRITE_WAIT_MS) <= 0) break;
        } else if (errno != EINTR) {
            break;
        }
    }
    if (flags >= 0) fcntl(restore_fd, F_SETFL, flags);  // the descriptor is shared with the shell
    if (restore_tio_valid) tcsetattr(restore_fd, TCSANOW, &restore_tio);
}

void restore_seq_add(const char* capname) {
    const char* s = tigetstr(capname);
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return;
    size_t n = std::strlen(s);
    if (restore_len + n > sizeof restore_seq) return;
    std::memcpy(restore_seq + restore_len, s, n);
    restore_len += n;
}

bool restore_has(const char* capname) {
    const char* s = tigetstr(capname);
    return s != nullptr && s != reinterpret_cast<const char*>(-1);
}

bool signals_setup(std::string& error) {
    if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("cannot create a pipe: ") + std::strerror(errno);
        return false;
    }
    static bool restore_added = false;
    if (!restore_added) {
        restore_on_exit_add(terminal_restore);
        restore_added = true;
    }
    // Installed before curses starts, so that it keeps its hands off these.
    struct sigaction sa {};
    sa.sa_handler = on_wake_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &sa, &old_winch);
    sigaction(SIGCONT, &sa, &old_cont);
    return true;
}

void signals_release() {
    sigaction(SIGWINCH, &old_winch, nullptr);
    sigaction(SIGCONT, &old_cont, nullptr);
}

// The terminal shows a code point when its character set has it in one column.
bool glyph_usable(char32_t cp) {
    char buf[MB_LEN_MAX];
    std::mbstate_t state{};
    return wcwidth(static_cast<wchar_t>(cp)) == 1 &&
           std::wcrtomb(buf, static_cast<wchar_t>(cp), &state) != static_cast<size_t>(-1);
}

attr_t style_attrs(const TermStyle& s) {
    return (s.bold ? A_BOLD : A_NORMAL) | (s.blink ? A_BLINK : A_NORMAL) |
           (s.reverse ? A_REVERSE : A_NORMAL);
}

}  // namespace

std::unique_ptr<TerminalConsole> TerminalConsole::open(const TerminalOptions& options,
                                                       std::string& error) {
    if (console_open) {
        error = "a terminal console is already open";
        return nullptr;
    }
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");  // numbers in files and texts keep the decimal point
    if (!isatty(fileno(options.in))) {
        error = "the input is not a terminal";
        return nullptr;
    }
    if (!signals_setup(error)) return nullptr;
    int out_fd = fileno(options.out);
    restore_fd = out_fd;
    restore_tio_valid = tcgetattr(out_fd, &restore_tio) == 0;
    screen* scr = newterm(options.term, options.out, options.in);
    if (scr == nullptr) {
        signals_release();
        const char* name = options.term ? options.term : std::getenv("TERM");
        error = std::string("cannot use terminal type \"") + (name ? name : "") + "\"";
        return nullptr;
    }
    return std::unique_ptr<TerminalConsole>(new TerminalConsole(options, scr));
}

TerminalConsole::TerminalConsole(const TerminalOptions& options, screen* scr)
    : in_fd_(fileno(options.in)),
      out_fd_(fileno(options.out)),
      screen_(scr),
      decoder_(std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    raw();
    noecho();
    nonl();
    keypad(stdscr, FALSE);  // the bytes go to our own decoder
    typeahead(-1);          // curses must not cut a refresh short on pending input

    TermCaps caps{0, 0};
    if (has_colors() && start_color() == OK) {
        caps = {COLORS, COLOR_PAIRS};
        use_default_colors();  // pair 0 plain default colours: the cheapest reset
    }
    for (int a = 0; a < 256; ++a) {
        styles_[a] = term_style(static_cast<uint8_t>(a), caps);
        const TermStyle& s = styles_[a];
        if (s.pair > 0) init_pair(static_cast<short>(s.pair), s.fg, s.bg);
        if (s.pair == 0 && s.fg >= 0) assume_default_colors(s.fg, s.bg);
    }
    for (int ch = 0; ch < 256; ++ch) {
        char32_t cp = cp437_unicode(static_cast<uint8_t>(ch));
        glyphs_[ch] =
            static_cast<wchar_t>(glyph_usable(cp) ? cp : cp437_ascii(static_cast<uint8_t>(ch)));
    }

    restore_len = 0;
    restore_seq_add("sgr0");
    restore_seq_add("cnorm");
    restore_seq_add(restore_has("rmcup") ? "rmcup" : "clear");
    console_open = 1;
    fits_ = LINES >= SCREEN_ROWS && COLS >= SCREEN_COLS;
}

TerminalConsole::~TerminalConsole() {
    endwin();
    console_open = 0;
    delscreen(screen_);
    signals_release();
}

void TerminalConsole::redraw() {
    full_ = true;
    cursor_ = -1;
}

void TerminalConsole::set_cursor(int state) {
    if (state == cursor_) return;
    curs_set(state);
    cursor_ = state;
}

void TerminalConsole::put_cell(int row, int col, const Cell& cell) {
    wchar_t text[2] = {glyphs_[cell.ch], 0};
    const TermStyle& s = styles_[cell.attr];
    cchar_t cc;
    setcchar(&cc, text, style_attrs(s), static_cast<short>(s.pair), nullptr);
    mvwadd_wch(stdscr, row, col, &cc);  // the bottom-right cell reports ERR but is shown
}

void TerminalConsole::show_too_small() {
    set_cursor(0);
    werase(stdscr);
    clearok(curscr, TRUE);
    char text[96];
    std::snprintf(text, sizeof text, "Terminal too small: need %dx%d, have %dx%d", SCREEN_COLS,
                  SCREEN_ROWS, COLS, LINES);
    mvwaddnstr(stdscr, 0, 0, text, COLS);
    wrefresh(stdscr);
}

void TerminalConsole::present() {
    if (!fits_) {
        if (full_) show_too_small();
        full_ = false;
        return;
    }
    bool visible = screen_cursor_visible();
    if (!visible) set_cursor(0);  // hidden before drawing, shown after
    if (full_) {
        werase(stdscr);
        clearok(curscr, TRUE);
    }
    for (int r = 0; r < SCREEN_ROWS; ++r) {
        for (int c = 0; c < SCREEN_COLS; ++c) {
            const Cell& cell = screen_cell(c + 1, r + 1);
            if (full_ || cell != shown_[r][c]) {
                put_cell(r, c, cell);
                shown_[r][c] = cell;
            }
        }
    }
    full_ = false;
    leaveok(stdscr, !visible);
    if (visible) wmove(stdscr, screen_cursor_row() - 1, screen_cursor_col() - 1);
    wrefresh(stdscr);
    if (visible) set_cursor(1);
}

void TerminalConsole::resize() {
    winsize ws{};
    if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resizeterm(ws.ws_row, ws.ws_col);
    fits_ = LINES >= SCREEN_ROWS && COLS >= SCREEN_COLS;
    redraw();
}

void TerminalConsole::handle_signals() {
    char buf[16];
    bool changed = false;
    for (ssize_t n; (n = read(wake_pipe[0], buf, sizeof buf)) > 0;) {
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] == WAKE_CONTINUE) reset_prog_mode();  // back from a stop: raw again
            changed = true;
        }
    }
    if (!changed) return;
    resize();
    present();
}

void TerminalConsole::read_input() {
    uint8_t buf[64];
    ssize_t n = read(in_fd_, buf, sizeof buf);
    if (n > 0) {
        // Keys typed blind, while the screen cannot be shown, are dropped.
        if (!fits_) return;
        int64_t now = now_ms();
        for (ssize_t i = 0; i < n; ++i) decoder_.feed(buf[i], now);
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // The terminal has gone (hang-up): nobody is left to answer, so end as
        // SIGHUP would, with the exit restores.
        std::exit(128 + SIGHUP);
    }
}

// The keyboard, the signal pipe and the descriptors of the installed watch, whose I/O runs
// here, between keys.
bool TerminalConsole::pump(int wait_ms) {
    std::vector<pollfd> fds = {{in_fd_, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
    int n = io_watch_poll(fds, wait_ms);
    if (n < 0) return errno == EINTR;
    if (n == 0) return false;
    if (fds[1].revents) handle_signals();
    if (fds[0].revents) read_input();
    return true;
}

// Without a key it also comes back when the watch has work for the key wait's idle turn.
KeyCode TerminalConsole::wait_key(int timeout_ms) {
    int64_t end = timeout_ms < 0 ? -1 : now_ms() + timeout_ms;
    IoWatch* watch = io_watch();
    while (!decoder_.ready()) {
        int64_t now = now_ms();
        int64_t due = decoder_.deadline();
        int64_t wait = end < 0 ? -1 : std::max<int64_t>(end - now, 0);
        if (due >= 0) {
            int64_t d = std::max<int64_t>(due - now, 0);
            wait = wait < 0 ? d : std::min(wait, d);
        }
        if (pump(static_cast<int>(wait))) {
            if (!decoder_.ready() && watch && watch->woken()) break;
            continue;
        }
        now = now_ms();
        if (due >= 0 && now >= due)
            decoder_.timeout(now);  // a quiet wait up to the deadline: the sequence is over
        else if (end >= 0 && now >= end)
            break;
    }
    return decoder_.take();
}

bool TerminalConsole::key_waiting() {
    while (!decoder_.ready() && pump(0)) {
    }
    if (!decoder_.ready()) decoder_.timeout(now_ms());
    return decoder_.ready();
}

int64_t TerminalConsole::now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::tm TerminalConsole::local_time() {
    std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void TerminalConsole::sleep_ms(int ms) {
    int64_t end = now_ms() + ms;
    for (int64_t left = ms; left > 0; left = end - now_ms()) {
        std::vector<pollfd> fds = {{wake_pipe[0], POLLIN, 0}};
        if (io_watch_poll(fds, static_cast<int>(left)) > 0 && fds[0].revents) handle_signals();
    }
}
