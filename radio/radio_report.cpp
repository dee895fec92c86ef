/*
 * Fits a comma-separated list of names on the error box's single line, replacing the list by its
 * length when the whole text would be wider than 40 characters.
 */
#include "radio/radio_report.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "panel/error_box.h"

namespace {

constexpr size_t MESSAGE_WIDTH = 40;  // what the error box holds on its line

}  // namespace

void radio_report_not_taken(const char* names) {
    char text[MESSAGE_WIDTH * 2];
    std::snprintf(text, sizeof text, "Radio did not take: %s", names);
    if (std::string_view(text).size() > MESSAGE_WIDTH) {
        const std::string_view list = names;
        // One more than the commas: "A, B, C" gives 3.
        const auto count = std::count(list.begin(), list.end(), ',') + 1;
        std::snprintf(text, sizeof text, "Radio did not take %d changes", static_cast<int>(count));
    }
    error_box_text(text);
}
