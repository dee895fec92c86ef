// The log's texts: numbers in them, and free texts (CP437 bytes) as ADIF strings, which hold
// ASCII from blank to tilde.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

bool adif_digit(char c);  // 0 to 9
// The value of text when it is min_digits to max_digits decimal digits, else -1.
int64_t adif_number_of(std::string_view text, size_t min_digits, size_t max_digits);

// The text without its leading and trailing blanks.
std::string_view adif_trimmed(std::string_view text);
// Every byte outside blank..tilde as '?'.
std::string adif_ascii(std::string_view text);
// Every byte outside blank..tilde as \xNN (two upper-case hex digits) and a backslash as \\, so
// that the bytes can be read back.
std::string adif_escaped(std::string_view text);
