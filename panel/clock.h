// The timer tick (about 18.2 a second, the clock due every tenth), the date and
// time display on row 1 and the millisecond delay, all on a monotonic clock.
#pragma once

#include <cstdint>

extern bool clock_enabled;
extern bool clock_due;

void timer_hook_install();
void timer_hook_remove();
bool timer_hook_installed();
void clock_enable();
void clock_disable();
void clock_update();
// Raises clock_due when ten ticks have passed; returns the milliseconds until the
// next due time, or -1 while no hook is installed.
int clock_poll();

void delay_calibrate();
void delay_ms(unsigned n);
extern uint16_t loops_per_ms;
