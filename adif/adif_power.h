// The log's power text as ADIF's TX_PWR, in watts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A decimal number, then blanks or none, then W, kW or no unit (in any case): "100W" is "100",
// "1 kW" is "1000", "1.5kW" is "1500", "5" is "5". Nothing for any other text.
std::optional<std::string> adif_power_of(std::string_view text);
