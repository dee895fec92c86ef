// Frequencies as packed BCD against a span of the radio's capabilities, and a tune step that
// wraps around the span.
#pragma once

#include <cstdint>

#include "caps/radio_caps.h"

bool freq_in_span(const uint8_t* bcd4, const FreqSpan& span);
// A frequency text that reads and lies in the span.
bool freq_text_in_span(const char* text, const FreqSpan& span);
// One step up or down: up past the top to the bottom MHz of the span, down below the bottom to
// the top MHz. 0, or -1 when the step never comes back into the span.
int freq_step_wrapped(uint8_t* bcd4, const uint8_t* step, int down, const FreqSpan& span);
