/*
 * Names the start options that two_vfo_option_set can take, so a name added there must be added
 * here too; coverage counts only when options.coverage is set.
 */
#include "sim/two_vfo_start.h"

namespace radiosim {

bool two_vfo_option_known(const TwoVfoOptions& options, std::string_view name) {
    constexpr std::string_view NAMES[] = {"mode",       "vfo",        "channel",    "vfo-a-freq",
                                          "vfo-b-freq", "vfo-a-mode", "vfo-b-mode", "mem",
                                          "clarifier",  "split"};
    return start_name_listed(NAMES, name) || (options.coverage && name == "coverage");
}

}  // namespace radiosim
