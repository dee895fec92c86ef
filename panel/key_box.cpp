/*
 * Builds a framed window and its prompt as packets inside one panel, shows them together, and
 * takes the window away after a key.
 */
#include "panel/key_box.h"

#include "panel/keyboard.h"
#include "panel/root_panel.h"

namespace {

constexpr char PROMPT[] = "Press a key to continue.";
// Edges 18 and 60 have their middle at 39, so the 24 characters fill columns 28 to 51.
constexpr int PROMPT_HALF = 11;  // the prompt starts this far left of the box's middle

}  // namespace

KeyBox::KeyBox(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom)
    : frame_{2, right, bottom},
      window_(packet_window(left, top, &frame_)),
      prompt_(packet_label(static_cast<uint8_t>((left + right) / 2 - PROMPT_HALF),
                           static_cast<uint8_t>(bottom - 1), PROMPT)),
      show_{&window_, &prompt_, nullptr},
      panel_{.show = show_},
      box_(packet_panel(1, 1, &panel_)) {}

void KeyBox::open() {
    packet_do(&box_, PF_SHOW);
}

void KeyBox::wait_and_close() {
    read_key();
    // Showing the window packet a second time closes it, so open must have run before.
    packet_do(&window_, PF_SHOW);
    packet_do(&root_panel, PF_NOP);
}
