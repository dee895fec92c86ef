/*
 * Defines a panel without lists, so showing or editing it succeeds without running any further
 * packet.
 */
#include "panel/root_panel.h"

namespace {
const Panel ROOT{};
}  // namespace

Packet root_panel = packet_panel(1, 1, &ROOT);
