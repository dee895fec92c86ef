// Boxes, windows that restore the screen beneath them, the not-implemented box.
#pragma once

#include <cstddef>
#include <cstdint>

struct Packet;

extern uint8_t box_attr;

struct BoxStyle {
    uint8_t top_left, top_right, bottom_left, bottom_right, top, bottom, left, right;
};
extern const BoxStyle box_styles[6];

void draw_box(int left, int top, int right, int bottom, int style, int clear);
void not_implemented_box();

// Open windows, innermost last. A WindowScope closes, on leaving, every window
// opened since it was made that is still open (a command abandoned by an error).
size_t windows_open_count();
void windows_close_to(size_t count);
// A pull-down covering a rectangle whose cells it saved (and puts back itself), on top of the
// windows, until it is uncovered.
void windows_cover(uint8_t* saved, int left, int top, int right, int bottom);
void windows_uncover(const uint8_t* saved);
// Draws beneath the open windows and pull-downs: what draw writes where one of them covers the
// screen goes into its saved cells, so that they stay on top as they were and put the new
// cells back when they close.
void windows_draw_beneath(void (*draw)());
class WindowScope {
public:
    WindowScope() : depth_(windows_open_count()) {}
    ~WindowScope() { windows_close_to(depth_); }
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;

private:
    size_t depth_;
};
