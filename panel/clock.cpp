/*
 * Shows the date and time on the top row and decides when they need redrawing. clock_poll raises
 * clock_due once the period has passed, clock_update draws if the clock is enabled and clears the
 * flag, and clock_present runs both before showing the screen. Polling takes effect only after
 * timer_hook_install and clock_enable, in that order, because installing switches the clock off.
 */
#include "panel/clock.h"

#include "panel/keyboard.h"
#include "platform/console.h"
#include "platform/screen.h"

bool clock_enabled = false;
bool clock_due = false;

namespace {

// Ten ticks of the PC timer (65536 / 1193182 s each), in microseconds.
constexpr int64_t DUE_PERIOD_US = 549254;

bool hook_installed = false;
int64_t next_due_us = 0;

int64_t now_us() { return console().now_ms() * 1000; }

}  // namespace

void timer_hook_install() {
    clock_disable();
    hook_installed = true;
    next_due_us = now_us() + DUE_PERIOD_US;
}

void timer_hook_remove() {
    clock_disable();
    hook_installed = false;
}

void clock_enable() {
    clock_enabled = true;
    // Marked due at once, so the next update draws without waiting out a period.
    clock_due = true;
}

void clock_disable() { clock_enabled = false; }

int clock_poll() {
    if (!hook_installed || !clock_enabled) return -1;
    int64_t now = now_us();
    if (now >= next_due_us) {
        clock_due = true;
        // Keep the cadence; after a long pause start afresh from now.
        next_due_us += DUE_PERIOD_US;
        if (next_due_us <= now) next_due_us = now + DUE_PERIOD_US;
    }
    // Rounded up, so that a wait of this length does not end early: 1500 microseconds left gives 2
    // milliseconds.
    return static_cast<int>((next_due_us - now + 999) / 1000);
}

void clock_update() {
    if (clock_enabled && clock_due) {
        std::tm t = console().local_time();
        cursor_hide();
        ScreenInfo saved = screen_info();
        screen_set_attr(0x0F);
        screen_goto(64, 1);
        screen_printf("%.2d/%.2d/%.2d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100);
        screen_printf(" %.2d:%.2d:%.2d", t.tm_hour, t.tm_min, t.tm_sec);
        screen_set_attr(saved.attr);
        screen_goto(saved.col, saved.row);
        cursor_show();
    }
    clock_due = false;
}

void clock_present() {
    clock_poll();
    clock_update();
    console().present();
}

void delay_calibrate() {}

void delay_ms(unsigned n) {
    if (n > 0) console().sleep_ms(static_cast<int>(n));
}
