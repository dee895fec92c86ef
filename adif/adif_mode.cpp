/*
 * Finds a log mode name by exact, case-sensitive match in a constant table, so the pointer
 * returned stays valid for the whole run.
 */
#include "adif/adif_mode.h"

namespace {

constexpr AdifMode MODES[] = {
    {"LSB", "SSB", "LSB"}, {"USB", "SSB", "USB"}, {"CW", "CW", ""},  {"CWW", "CW", ""},
    {"CWN", "CW", ""},     {"AM", "AM", ""},      {"AMW", "AM", ""}, {"AMN", "AM", ""},
    {"FM", "FM", ""},      {"FMW", "FM", ""},     {"FMN", "FM", ""}, {"FSK", "RTTY", ""},
};

}  // namespace

const AdifMode* adif_mode_of(std::string_view name) {
    for (const AdifMode& mode : MODES)
        if (name == mode.name) return &mode;
    return nullptr;
}
