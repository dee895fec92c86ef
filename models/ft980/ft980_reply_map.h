// Where the FT-980's answers go in the image, and the touch-up after each answer.
#pragma once

#include <cstdint>

#include "cat/cat_engine.h"

struct ReplyMapEntry {
    uint8_t key;  // opcode, or the first parameter byte for opcode 0x0A
    uint8_t offset;
    uint8_t length;
};

int reply_length();
void image_place_reply(const uint8_t* reply, int len);
void cat_fixup_display(int len);

// How the FT-980 talks: echo, status request, answer last byte first; offline is done.
extern const CatProtocol FT980_PROTOCOL;
