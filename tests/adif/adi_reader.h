// An ADIF reader for the tests, written from the format alone: when the file does not begin with
// '<', header text up to <EOH>; then fields <NAME:LENGTH> or <NAME:LENGTH:TYPE> followed by
// LENGTH bytes of data, each record ended by <EOR>. Names in any case; text between fields is
// ignored.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

using AdiFields = std::map<std::string, std::string>;  // by upper-case name

struct AdiFile {
    AdiFields header;
    std::vector<AdiFields> records;
};

// Throws std::runtime_error for a file that breaks the format.
AdiFile adi_read(std::string_view text);
