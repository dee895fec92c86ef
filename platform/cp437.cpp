#include "platform/cp437.h"

namespace {

// Row by row as in CP437_UNICODE; 0x20-0x7E are filled in below.
constexpr char ASCII_HIGH[128 + 1] =
    "CueaaaaceeeiiiAA"   // 0x80
    "EaAooouuyOUcLYPf"   // 0x90
    "aiounNao?--%%!<>"   // 0xA0
    "###|++++++|+++++"   // 0xB0
    "++++-++++++++-++"   // 0xC0
    "+++++++++++#####"   // 0xD0
    "aBGpSsutFOOd8fen"   // 0xE0
    "=+><()/~o..vn2# ";  // 0xF0

constexpr char ASCII_LOW[32 + 1] =
    " oo****.#o#oo***"   // 0x00
    "><|!PS-|^v><L-^v";  // 0x10

}  // namespace

char cp437_ascii(uint8_t ch) {
    if (ch < 0x20) return ASCII_LOW[ch];
    if (ch < 0x7F) return static_cast<char>(ch);
    if (ch == 0x7F) return '^';
    return ASCII_HIGH[ch - 0x80];
}
