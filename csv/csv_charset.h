// The comments' characters: code page 437 bytes in the radio programs' files, UTF-8 in the CSV
// files that memory-programming tools and spreadsheets write.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bytes as UTF-8, each by the character the PC screen shows for it.
std::string csv_utf8_of_cp437(std::string_view bytes);

struct Cp437Text {
    std::string bytes;
    bool lossy = false;  // some character has no code page 437 byte and became '?'
};
// UTF-8 text as code page 437 bytes: a tab or a line end becomes a blank, and any other
// character the code page lacks becomes '?'. The text must be valid UTF-8.
Cp437Text csv_cp437_of_utf8(std::string_view text);

// Where the text stops being valid UTF-8 (an overlong form, a surrogate, a byte out of place);
// npos for text that is valid throughout.
size_t csv_utf8_invalid_at(std::string_view text);
