/*
 * Checks and converts the text values of start options. The readers return false for a bad value,
 * and the memory reader is put together from the channel, frequency and name readers.
 */
#include "sim/start_parse.h"

#include "sim/freq.h"

namespace radiosim {

// A false "on" means either "off" or a bad value; only the result tells them apart.
bool start_on_off_parse(std::string_view value, bool& on) {
    on = value == "on";
    return on || value == "off";
}

bool start_choice_parse(std::string_view value, std::string_view first, std::string_view second,
                        bool& is_second) {
    is_second = value == second;
    return is_second || value == first;
}

bool start_name_parse(std::string_view value, NameList names, std::uint8_t& index) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (value == names[i]) {
            index = static_cast<std::uint8_t>(i);
            return true;
        }
    }
    return false;
}

// With a count of 16, "7", "07" and "15" pass and "16" fails. The two-character limit keeps n
// below 100, and channel is set only on success.
bool start_channel_parse(std::string_view value, int count, int& channel) {
    if (value.empty() || value.size() > 2) return false;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n >= count) return false;
    channel = n;
    return true;
}

bool start_freq_parse(std::string_view value, std::uint32_t& freq) {
    return freq_parse(value, freq) && freq_in_range(freq);
}

// For "3=7.050.00/LSB", eq is 1 and slash is 10, which gives "3", the 8 characters "7.050.00", and
// "LSB". The checks stop at the first failure, so earlier outputs may already be set; use them
// only when the result is true.
bool start_memory_parse(std::string_view value, int count, NameList mode_names, int& channel,
                        std::uint32_t& freq, std::uint8_t& mode) {
    std::size_t eq = value.find('='), slash = value.find('/');
    return eq != std::string_view::npos && slash != std::string_view::npos && eq < slash &&
           start_channel_parse(value.substr(0, eq), count, channel) &&
           start_freq_parse(value.substr(eq + 1, slash - eq - 1), freq) &&
           start_name_parse(value.substr(slash + 1), mode_names, mode);
}

// Exact, case-sensitive match.
bool start_name_listed(std::span<const std::string_view> names, std::string_view name) {
    for (std::string_view n : names) {
        if (n == name) return true;
    }
    return false;
}

std::string start_value_error(std::string_view name, std::string_view value) {
    return "--" + std::string(name) + ": bad value '" + std::string(value) + "'";
}

}  // namespace radiosim
