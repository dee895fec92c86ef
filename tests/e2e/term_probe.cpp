// A small program for the terminal tests: paints boxes and colours through the
// terminal console, echoes each decoded key code on row 12 and keeps a clock at
// row 1, columns 64-80. Writes its process id to the file named by argv[1].
// 'q' ends it with exit(0).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/restore.h"
#include "platform/screen.h"
#include "platform/terminal_console.h"

namespace {

constexpr int KEYS_ROW = 12;

void box(int left, int top, int right, int bottom, const char* corners, char horizontal,
         char vertical, uint8_t attr) {
    screen_set_attr(attr);
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            bool edge_r = r == top || r == bottom, edge_c = c == left || c == right;
            char ch = edge_r && edge_c ? corners[(r == bottom) * 2 + (c == right)]
                      : edge_r         ? horizontal
                      : edge_c         ? vertical
                                       : ' ';
            screen_goto(c, r);
            screen_putc(ch);
        }
    }
}

void paint() {
    screen_reset();
    screen_set_attr(0x70);
    screen_goto(1, 1);
    for (int c = 1; c <= 63; ++c) screen_putc(' ');
    screen_goto(2, 1);
    screen_write("Probe  Keys");
    box(3, 3, 38, 8, "\xC9\xBB\xC8\xBC", '\xCD', '\xBA', 0x1F);  // double line
    screen_goto(5, 5);
    screen_write("double \xCD\xCD bright white on blue");
    box(42, 3, 77, 8, "\xDA\xBF\xC0\xD9", '\xC4', '\xB3', 0x4E);  // single line
    screen_goto(44, 5);
    screen_write("single \xC4\xC4 yellow on red");
    screen_goto(3, 10);
    for (int fg = 0; fg < 16; ++fg) {
        screen_set_attr(static_cast<uint8_t>(fg == 0 ? 0x70 : fg));
        screen_putc("0123456789ABCDEF"[fg]);
    }
    screen_set_attr(0x07);
    screen_write(" \x01\x1A\x7F\xB0\xB1\xB2\xDB\xFF|");
    screen_goto(1, KEYS_ROW);
    screen_write("keys:");
}

void show_clock(Console& con) {
    std::tm t = con.local_time();
    screen_set_attr(0x0F);
    screen_goto(64, 1);
    screen_printf("%.2d/%.2d/%.2d %.2d:%.2d:%.2d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100,
                  t.tm_hour, t.tm_min, t.tm_sec);
}

void show_keys(const std::string& keys) {
    screen_set_attr(0x07);
    screen_goto(1, KEYS_ROW);
    screen_clear_eol();
    screen_write(("keys:" + keys).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    break_ignore_install();
    std::string error;
    auto con = TerminalConsole::open({}, error);
    if (!con) {
        std::fprintf(stderr, "term_probe: %s\n", error.c_str());
        return 1;
    }
    if (argc > 1) {
        if (FILE* f = std::fopen(argv[1], "w")) {
            std::fprintf(f, "%d\n", static_cast<int>(getpid()));
            std::fclose(f);
        }
    }
    paint();
    std::string keys;
    for (;;) {
        show_clock(*con);
        show_keys(keys);
        con->present();
        KeyCode k = con->wait_key(500);
        if (k == 'q') std::exit(0);  // as the program's quit does: the console still open
        if (k == KEY_NONE) continue;
        keys += " " + std::to_string(k);
        if (keys.size() > 70) keys.erase(0, keys.find(' ', keys.size() - 70));
    }
}
