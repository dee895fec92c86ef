// Readers for the values of the models' start options.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace radiosim {

using NameList = std::span<const char* const>;

bool start_on_off_parse(std::string_view value, bool& on);
// One of two words; is_second tells which.
bool start_choice_parse(std::string_view value, std::string_view first, std::string_view second,
                        bool& is_second);
// The index of value in names.
bool start_name_parse(std::string_view value, NameList names, std::uint8_t& index);
// A channel number 0..count-1, one or two digits.
bool start_channel_parse(std::string_view value, int count, int& channel);
// "M.KKK.HH" within the radio range.
bool start_freq_parse(std::string_view value, std::uint32_t& freq);
// "K=MM.KKK.HH/MODE" with K below count and MODE one of mode_names.
bool start_memory_parse(std::string_view value, int count, NameList mode_names, int& channel,
                        std::uint32_t& freq, std::uint8_t& mode);
// Reads "K=MM.KKK.HH/MODE" into channel K of memories (records with freq and mode).
template <class Channel, std::size_t N>
bool start_memory_set(std::string_view value, NameList mode_names,
                      std::array<Channel, N>& memories) {
    int k = 0;
    Channel ch{};
    if (!start_memory_parse(value, static_cast<int>(N), mode_names, k, ch.freq, ch.mode))
        return false;
    memories[k] = ch;
    return true;
}
bool start_name_listed(std::span<const std::string_view> names, std::string_view name);
std::string start_value_error(std::string_view name, std::string_view value);

}  // namespace radiosim
