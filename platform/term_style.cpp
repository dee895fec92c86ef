#include "platform/term_style.h"

namespace {

constexpr int NORMAL_FG = 7;  // light grey

// BIOS colours number red 4 and blue 1, ANSI the other way round.
constexpr int bios_to_ansi(int c) {
    return (c & 0x0A) | ((c & 1) << 2) | ((c >> 2) & 1);
}

// Grey levels of the eight base colours, BIOS order, for monochrome terminals.
constexpr int GREY[8] = {0, 1, 4, 5, 2, 3, 5, 7};

int grey_level(int c) {
    return GREY[c & 7] + ((c & 8) ? 3 : 0);
}

}  // namespace

TermStyle term_style(uint8_t attr, TermCaps caps) {
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    bool intense = fg & 0x08;
    TermStyle s{-1, -1, 0, false, (attr & 0x80) != 0, false};
    if (caps.colors < 8 || caps.color_pairs < 64) {
        s.bold = intense;
        s.reverse = grey_level(bg) > grey_level(fg);
        return s;
    }
    bool bright = caps.colors >= 16 && caps.color_pairs >= 128;
    int fg_colours = bright ? 16 : 8;
    s.fg = bios_to_ansi(bright ? fg : fg & 7);
    s.bg = bios_to_ansi(bg);
    s.bold = intense && !bright;
    // Pair 0 is the terminal's default colours. With room to spare it stays out
    // of use; with just enough pairs the XOR moves light grey on black to it.
    int index = s.bg * fg_colours + s.fg, combinations = fg_colours * 8;
    s.pair = caps.color_pairs > combinations ? index + 1 : index ^ NORMAL_FG;
    return s;
}
