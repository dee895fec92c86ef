// A double-line window with "Press a key to continue." on the row above its bottom edge: it is
// opened, its user writes its text, and it waits for a key and closes with the screen beneath
// put back. Positions are screen coordinates.
#pragma once

#include <cstdint>

#include "panel/packet.h"

class KeyBox {
public:
    KeyBox(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom);
    KeyBox(const KeyBox&) = delete;
    KeyBox& operator=(const KeyBox&) = delete;

    void open();
    // Waits for a key, then closes the box; the current panel is the root panel again.
    void wait_and_close();

private:
    FrameRecord frame_;
    Packet window_;
    Packet prompt_;
    Packet* show_[3];
    Panel panel_;
    Packet box_;
};
