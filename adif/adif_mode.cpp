/*
 * Looks up mode names in a list of radios it does not own: the installed entries must outlive the
 * lookups.
 */
#include "adif/adif_mode.h"

namespace {

std::span<const ModelEntry> radios;

}  // namespace

void adif_radios_install(std::span<const ModelEntry> installed) {
    radios = installed;
}

const ModeCaps* adif_mode_of(std::string_view name) {
    for (const ModelEntry& radio : radios)
        if (const ModeCaps* mode = caps_mode_named(*radio.caps, name)) return mode;
    return nullptr;
}
