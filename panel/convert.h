// Frequencies as text (MM.KKK.HH) and as 4 bytes of packed BCD in units of 10 Hz.
#pragma once

#include <cstdint>

// Reading skips what comes before the first digit 1..9 or '.', then takes digits and dots up
// to anything else or the seventh digit. Up to three digits before the first '.' are the MHz,
// right-aligned; more make the text unreadable. Digits finer than 10 Hz are dropped.
uint8_t* freq_text_to_bcd(const char* text, uint8_t* out4);  // nullptr when unreadable
char* bcd_to_freq_text(const uint8_t* bcd4, char* out10);
// The packed-BCD frequency in Hz, and a frequency below 1 GHz as packed BCD (finer than 10 Hz
// dropped).
int64_t bcd_to_hz(const uint8_t* bcd4);
void hz_to_bcd(int64_t hz, uint8_t* out4);
int bcd_subtract(uint8_t* dst, const uint8_t* src, int n);  // returns the borrow
uint16_t parse_decimal(const char* text);
