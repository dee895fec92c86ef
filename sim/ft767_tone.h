// The tones of the FT-767GX's set-tone command.
#pragma once

#include <cstdint>

namespace radiosim::ft767 {

// The tone index a set-tone block names: P1 and P2 carry the tone's digits as BCD pairs from the
// left ("088.5" as 08 85, "C67.0" as 67 00), P3 is 1 for the 'C' tones and 0 for the others.
// False for a tone not in the table.
bool tone_from_block(std::uint8_t p1, std::uint8_t p2, std::uint8_t p3, std::uint8_t& index);

}  // namespace radiosim::ft767
