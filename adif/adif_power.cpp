#include "adif/adif_power.h"

#include <algorithm>

#include "adif/adif_text.h"

namespace {

// The power of ten a unit multiplies by, or -1 for no unit of power.
int unit_scale(std::string_view unit) {
    std::string lower(unit);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    if (lower.empty() || lower == "w") return 0;
    if (lower == "kw") return 3;
    return -1;
}

}  // namespace

std::optional<std::string> adif_power_of(std::string_view text) {
    std::string digits;  // of the number, without its point
    size_t point = std::string::npos, i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (adif_digit(c)) {
            digits += c;
        } else if (c == '.' && point == std::string::npos) {
            point = digits.size();
        } else {
            break;
        }
    }
    const int scale = unit_scale(adif_trimmed(text.substr(i)));
    if (digits.empty() || scale < 0) return std::nullopt;

    // The point moved right by the scale, then the number without needless zeros.
    point = std::min(point, digits.size()) + static_cast<size_t>(scale);
    if (digits.size() < point) digits.append(point - digits.size(), '0');
    const size_t first = std::min(digits.find_first_not_of('0'), point);
    const size_t last = std::max(digits.find_last_not_of('0') + 1, point);
    std::string watts = first == point ? "0" : digits.substr(first, point - first);
    if (last > point) watts.append(".").append(digits, point, last - point);
    return watts;
}
