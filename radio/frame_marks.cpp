/*
 * Draws the marker column at the left edge of a radio frame.
 */
#include "radio/frame_marks.h"

#include "panel/keyboard.h"
#include "platform/screen.h"

namespace {

constexpr char ARROW = 0x1A;
constexpr char VERTICAL_LINE = static_cast<char>(0xB3);

}  // namespace

// With first_row 10 and current 2 the arrow lands on row 12. A current outside 0 to count - 1
// matches no row, so only lines are drawn.
void frame_marks_draw(int first_row, int count, int current, bool lit) {
    screen_high();
    for (int i = 0; i < count; ++i) {
        screen_goto(1, first_row + i);
        if (i != current) {
            screen_putc(VERTICAL_LINE);
        } else if (lit) {
            highlight_begin();
            screen_putc(ARROW);
            highlight_end();
        } else {
            screen_putc(ARROW);
        }
    }
    screen_low();
}
