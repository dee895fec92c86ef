// Key values as a PC keyboard BIOS reports them: the ASCII code, or 256 plus the
// scan code for keys without one.
#pragma once

#include <cstdint>

using KeyCode = uint16_t;

constexpr KeyCode KEY_NONE = 0;
constexpr KeyCode KEY_ABORT = 23;  // second Esc in a row, same value as Ctrl+W

constexpr KeyCode K_CTRL_C = 3;
constexpr KeyCode K_CTRL_D = 4;
constexpr KeyCode K_BACKSPACE = 8;
constexpr KeyCode K_TAB = 9;
constexpr KeyCode K_ENTER = 13;
constexpr KeyCode K_CTRL_W = 23;
constexpr KeyCode K_CTRL_X = 24;
constexpr KeyCode K_CTRL_Y = 25;
constexpr KeyCode K_CTRL_Z = 26;
constexpr KeyCode K_ESC = 27;

constexpr KeyCode K_F1 = 315;  // F1..F10 are 315..324
constexpr KeyCode K_F10 = 324;
constexpr KeyCode K_HOME = 327;
constexpr KeyCode K_UP = 328;
constexpr KeyCode K_PGUP = 329;
constexpr KeyCode K_LEFT = 331;
constexpr KeyCode K_RIGHT = 333;
constexpr KeyCode K_END = 335;
constexpr KeyCode K_DOWN = 336;
constexpr KeyCode K_PGDN = 337;
constexpr KeyCode K_INS = 338;
constexpr KeyCode K_DEL = 339;
constexpr KeyCode K_CTRL_LEFT = 371;
constexpr KeyCode K_CTRL_RIGHT = 372;

// Alt+letter and Alt+digit: 256 + the BIOS scan code of the combination.
constexpr KeyCode K_ALT_LETTER[26] = {
    286, 304, 302, 288, 274, 289, 290, 291, 279, 292, 293, 294, 306,  // A..M
    305, 280, 281, 272, 275, 287, 276, 278, 303, 273, 301, 277, 300,  // N..Z
};
constexpr KeyCode K_ALT_DIGIT[10] = {385, 376, 377, 378, 379, 380, 381, 382, 383, 384};  // 0..9

constexpr KeyCode key_alt(char c) {
    return c >= 'a' && c <= 'z'   ? K_ALT_LETTER[c - 'a']
           : c >= 'A' && c <= 'Z' ? K_ALT_LETTER[c - 'A']
           : c >= '0' && c <= '9' ? K_ALT_DIGIT[c - '0']
                                  : KEY_NONE;
}
