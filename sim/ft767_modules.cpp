/*
 * Parses a comma-separated list of band modules into a bit set and tells from that set whether a
 * frequency can be tuned.
 */
#include "sim/ft767_modules.h"

#include "sim/freq.h"

namespace radiosim::ft767 {

namespace {

bool module_add(std::string_view name, ModuleSet& modules) {
    for (const BandModule& module : BAND_MODULES) {
        if (name != module.name) continue;
        // A module named twice is refused.
        if (modules & module.bit) return false;
        modules |= module.bit;
        // The two 70 cm modules exclude each other. The bit is already set by then, so a failed
        // set must be thrown away.
        return (modules & (MODULE_70CM | MODULE_70CM_445)) != (MODULE_70CM | MODULE_70CM_445);
    }
    return false;
}

}  // namespace

bool modules_parse(std::string_view value, ModuleSet& modules) {
    if (value == "none") {
        modules = 0;
        return true;
    }
    // Collected apart, so that a bad list leaves modules unchanged.
    ModuleSet parsed = 0;
    for (;;) {
        std::size_t comma = value.find(',');
        if (!module_add(value.substr(0, comma), parsed)) return false;
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    modules = parsed;
    return true;
}

bool freq_tunable(std::uint32_t freq, ModuleSet modules) {
    // The HF range needs no module.
    if (freq_in_range(freq)) return true;
    for (const BandModule& module : BAND_MODULES) {
        if ((modules & module.bit) && freq >= module.low && freq < module.limit) return true;
    }
    return false;
}

}  // namespace radiosim::ft767
