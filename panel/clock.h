// The timer tick (about 18.2 a second, the clock due every tenth), the date and
// time display on row 1 and the millisecond delay, all on a monotonic clock.
#pragma once

#include <cstdint>

extern bool clock_enabled;
extern bool clock_due;

void timer_hook_install();
void timer_hook_remove();
void clock_enable();
void clock_disable();
void clock_update();
// The clock brought up to date and the screen shown: before every wait, and while the program
// is busy without waiting.
void clock_present();
// Raises clock_due when ten ticks have passed since it was last raised; returns the
// milliseconds until that happens next, or -1 while no clock needs waking.
int clock_poll();

// The delay waits on the console's monotonic clock, so there is nothing to measure.
void delay_calibrate();
void delay_ms(unsigned n);
