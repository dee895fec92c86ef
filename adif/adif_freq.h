// The log's frequency as ADIF's FREQ (MHz) and BAND.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "MM.KKK.HH" or "DDD.DDD.DD" (one to three MHz digits) in units of 10 Hz.
std::optional<int64_t> adif_freq_read(std::string_view text);
// MHz with the five decimals down to 10 Hz: "14.31000".
std::string adif_freq_text(int64_t freq);
// The band of the ADIF 3.1.4 band table the frequency lies in (edges included), nullptr outside.
const char* adif_band_of(int64_t freq);
