// Screens as data: packets grouped into panels, interpreted by packet_do.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/keycodes.h"

// Packet kinds.
constexpr uint8_t P_WP = 0x10;     // panel: edit list and show list
constexpr uint8_t P_USP = 0x20;    // plain text field, every position editable
constexpr uint8_t P_RSP = 0x24;    // text field with fixed positions
constexpr uint8_t P_MCP = 0x30;    // menu or in-place choice
constexpr uint8_t P_FP = 0x40;     // frequency field
constexpr uint8_t P_NP = 0x44;     // number field
constexpr uint8_t P_HP = 0x48;     // hex field
constexpr uint8_t P_TP = 0x4C;     // field that takes no typing
constexpr uint8_t P_BOX = 0x50;    // box at a fixed screen position
constexpr uint8_t P_WIN = 0x5C;    // window that saves and restores the screen under it
constexpr uint8_t P_COLOR = 0x60;  // x = foreground, y = background

// Actions.
constexpr uint8_t PF_EDIT = 0x10;
constexpr uint8_t PF_SHOW = 0x11;
constexpr uint8_t PF_PULD = 0x13;
constexpr uint8_t PF_NOP = 0x14;
constexpr uint8_t PF_HSHOW = 0x15;
constexpr uint8_t PF_DSHOW = 0x16;
constexpr uint8_t PF_MSHOW = 0x17;
constexpr uint8_t PF_MEDIT = 0x18;
constexpr uint8_t PF_SEDIT = 0x19;

// Handlers and hooks take no arguments and return 1 (finish) or 0 (go on).
using KeyHandler = int (*)();
using KeyHook = int (*)();

struct KeyBinding {
    KeyCode key;  // 0 ends a table
    KeyHandler handler;
};

struct Packet;

struct Panel {
    Packet* const* edit = nullptr;  // fields edited in turn, ended by nullptr
    Packet* const* show = nullptr;  // labels, boxes and texts, ended by nullptr
    KeyHook hook = nullptr;         // called after every field
    int16_t* index = nullptr;       // keeps the current field between edits
};

struct MenuItems {
    const char* const* items;  // ended by nullptr
    const char* title = nullptr;
};

struct FrameRecord {
    uint8_t style, right, bottom;
};

// One screen element. Only the payload members of its kind are set.
struct Packet {
    uint8_t kind;
    uint8_t x, y;
    const char* text = nullptr;  // fields and labels: what is shown
    char* edit = nullptr;        // fields: the text edited in place (nullptr for labels)
    const char* mask = nullptr;  // fields: '#' marks a fixed position
    int* selection = nullptr;    // P_MCP
    const MenuItems* menu = nullptr;    // P_MCP
    const FrameRecord* frame = nullptr; // P_BOX, P_WIN
    const Panel* panel = nullptr;       // P_WP
    std::unique_ptr<uint8_t[]> saved{};  // P_WIN: the screen under it while open
};

inline Packet packet_panel(uint8_t x, uint8_t y, const Panel* panel) {
    return {.kind = P_WP, .x = x, .y = y, .panel = panel};
}
inline Packet packet_label(uint8_t x, uint8_t y, const char* text) {
    return {.kind = P_USP, .x = x, .y = y, .text = text};
}
inline Packet packet_field(uint8_t kind, uint8_t x, uint8_t y, char* text, const char* mask) {
    return {.kind = kind, .x = x, .y = y, .text = text, .edit = text, .mask = mask};
}
inline Packet packet_menu(uint8_t x, uint8_t y, int* selection, const MenuItems* menu) {
    return {.kind = P_MCP, .x = x, .y = y, .selection = selection, .menu = menu};
}
inline Packet packet_box(uint8_t x, uint8_t y, const FrameRecord* frame) {
    return {.kind = P_BOX, .x = x, .y = y, .frame = frame};
}
inline Packet packet_window(uint8_t x, uint8_t y, const FrameRecord* frame) {
    return {.kind = P_WIN, .x = x, .y = y, .frame = frame};
}
inline Packet packet_color(uint8_t fg, uint8_t bg) { return {.kind = P_COLOR, .x = fg, .y = bg}; }

extern Packet* current_packet;
extern uint8_t origin_col, origin_row;
extern int16_t field_index;
extern Packet* const* field_list;

// 1 done, 0 not done (the error line on row 25 has been shown and a key read).
int packet_do(Packet* p, uint8_t action);
KeyHandler key_lookup(const KeyBinding* table, KeyCode key);

struct ScreenPos {
    int col, row;
};
ScreenPos packet_screen_pos();  // of current_packet, through the panel origin

int nav_prev_field();
int nav_next_field();

// Resets origin and edit-loop state (tests).
void packet_reset();
