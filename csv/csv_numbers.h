// Numbers as the CSV fields hold them (decimal, a point and a fixed count of decimals) and the
// frequency texts of the radio programs' rows (MM.KKK.HH or DDD.DDD.DD, in units of 10 Hz).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cat/radio_driver.h"

// Digits, then a point and digits, as a whole number of units of 10^-decimals: "14.2" at six
// decimals is 14200000. Decimals past those must be zeros; nullopt for anything else.
std::optional<int64_t> csv_decimal_read(std::string_view text, int decimals);
// The value with that many decimals: 14200000 at six is "14.200000".
std::string csv_decimal_text(int64_t value, int decimals);

// A row's frequency text in Hz: one to three digits of MHz, a point, three of kHz, a point and
// two of tens of Hz; nullopt for another text.
std::optional<int64_t> csv_row_hz(const char* text);
// The frequency (a multiple of 10 Hz) as a row's text with as many MHz digits as layout has.
void csv_row_freq_set(char (&text)[FREQ_TEXT_SIZE], int64_t hz, const char* layout);
