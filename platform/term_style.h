// How a PC attribute byte looks on a given terminal: colour numbers and the
// colour pair for curses, plus the rendition flags.
#pragma once

#include <cstdint>

struct TermCaps {
    int colors;       // 0 when the terminal shows no colour
    int color_pairs;  // pairs the terminal offers, pair 0 included
};

struct TermStyle {
    int fg, bg;  // curses colour numbers; -1 on a monochrome terminal
    int pair;    // curses colour pair; when it is 0 the terminal's default colours
                 // must be made light grey on black (assume_default_colors)
    bool bold, blink, reverse;
};

// Bits 0-3 foreground, 4-6 background, 7 blink; bit 3 the intensity. Bright
// colours need 16 colours and 128 pairs; with fewer, intensity becomes bold.
// Without colour, a background lighter than the text is shown reversed.
TermStyle term_style(uint8_t attr, TermCaps caps);
