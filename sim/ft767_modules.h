// The FT-767GX's band modules: which frequencies the radio takes beside HF.
#pragma once

#include <cstdint>
#include <string_view>

namespace radiosim::ft767 {

// One bit per module of BAND_MODULES.
using ModuleSet = unsigned;
constexpr ModuleSet MODULE_6M = 0x1;
constexpr ModuleSet MODULE_2M = 0x2;
constexpr ModuleSet MODULE_70CM = 0x4;
constexpr ModuleSet MODULE_70CM_445 = 0x8;  // the 70 cm module of 440 to 450 MHz
constexpr ModuleSet MODULES_DEFAULT = MODULE_6M | MODULE_2M | MODULE_70CM;
constexpr ModuleSet MODULES_ANY = MODULE_6M | MODULE_2M | MODULE_70CM | MODULE_70CM_445;

// A module's name on the command line and its band in 10 Hz units, limit excluded.
struct BandModule {
    std::string_view name;
    ModuleSet bit;
    std::uint32_t low, limit;
};
constexpr BandModule BAND_MODULES[] = {
    {"6m", MODULE_6M, 5000000, 5400000},
    {"2m", MODULE_2M, 14400000, 14800000},
    {"70cm", MODULE_70CM, 43000000, 44000000},
    {"70cm-445", MODULE_70CM_445, 44000000, 45000000},
};

// "none" or module names separated by commas, each once, one of the two 70 cm modules.
bool modules_parse(std::string_view value, ModuleSet& modules);
// HF, or the band of a module in modules.
bool freq_tunable(std::uint32_t freq, ModuleSet modules);

}  // namespace radiosim::ft767
