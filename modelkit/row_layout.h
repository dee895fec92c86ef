// Frequency rows on screen as several models lay them out: a frequency field, a mode choice and
// a comment on one line, the Memory Channel Frame's rows and the Extended Memory Frame's row.
#pragma once

#include <cstdint>

#include "panel/packet.h"
#include "radio/frame_state.h"

struct RowLayout {
    const char* freq_mask;   // the frequency field's mask
    const MenuItems* modes;  // the mode choice; nullptr: the rows have no mode field
    uint8_t freq_column, mode_column, comment_column;
    const MenuItems* tones = nullptr;  // a tone choice after the mode, where rows carry one
    uint8_t tone_column = 0;
};

// The layout of rows with a mode: frequency at column 9, mode at 19, comment at 24.
constexpr RowLayout mode_row_layout(const MenuItems* modes) {
    return {.freq_mask = "..#...#..",
            .modes = modes,
            .freq_column = 9,
            .mode_column = 19,
            .comment_column = 24};
}

Packet row_freq_packet(const RowLayout& layout, uint8_t y, ExMemEntry& row);
Packet row_mode_packet(const RowLayout& layout, uint8_t y, ExMemEntry& row);
Packet row_comment_packet(const RowLayout& layout, uint8_t y, ExMemEntry& row);
Packet row_tone_packet(const RowLayout& layout, uint8_t y, ExMemEntry& row);
// A row's fields in editing order: frequency, mode and tone where the layout has them, comment;
// fields holds four packets. Returns past the last pointer stored.
Packet** row_packets_list(const RowLayout& layout, Packet* fields, Packet** out);

// The labels "CH  0" to "CH  9".
extern const char* const CHANNEL_LABELS_0_TO_9[10];

// The Memory Channel Frame's panel: a label and the fields of each memory table row, from row 10
// down.
class MemoryRowsPanel {
public:
    MemoryRowsPanel(const RowLayout& layout, const char* const* labels, int count);
    MemoryRowsPanel(const MemoryRowsPanel&) = delete;
    MemoryRowsPanel& operator=(const MemoryRowsPanel&) = delete;

    Packet panel;

private:
    static constexpr int FIELDS = 4;
    Packet labels_[MEMORY_TABLE_CAPACITY];
    Packet fields_[MEMORY_TABLE_CAPACITY * FIELDS];
    Packet* show_[MEMORY_TABLE_CAPACITY + 1] = {};
    Packet* edit_[MEMORY_TABLE_CAPACITY * FIELDS + 1] = {};
    Panel panel_;
};

// The Extended Memory Frame's panel: "EM", the index digits and the row's fields on row 21.
class ExMemRowPanel {
public:
    explicit ExMemRowPanel(const RowLayout& layout);
    ExMemRowPanel(const ExMemRowPanel&) = delete;
    ExMemRowPanel& operator=(const ExMemRowPanel&) = delete;

    Packet panel;

private:
    Packet label_, index_, fields_[4];
    Packet* show_[2];
    Packet* edit_[6] = {};
    Panel panel_;
};
