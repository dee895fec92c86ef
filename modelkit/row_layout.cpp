/*
 * Builds the screen packets of frequency rows from a RowLayout and strings them into the pointer
 * lists of two panels. The row functions make one packet each from a row's field, row_fields_make
 * collects four of them in a fixed order, and row_packets_list picks those the layout really has.
 * Both panel constructors run this sequence over the shared memory table or the shared extended
 * memory entry. The lists point at packets inside the panel object itself, so a panel has to stay
 * where it was built.
 */
#include "modelkit/row_layout.h"

#include "memories/exmem_frame.h"
#include "memories/exmem_list_ops.h"
#include "radio/memory_frame.h"

namespace {

constexpr int CHANNEL_ROW_FIRST = 10;
constexpr uint8_t EXMEM_ROW = 21;

}  // namespace

const char* const CHANNEL_LABELS_0_TO_9[10] = {"CH  0", "CH  1", "CH  2", "CH  3", "CH  4",
                                               "CH  5", "CH  6", "CH  7", "CH  8", "CH  9"};

Packet row_freq_packet(const RowLayout& layout, uint8_t y, ExMemEntry& row) {
    return packet_field(P_FP, layout.freq_column, y, row.freq, layout.freq_mask);
}

Packet row_mode_packet(const RowLayout& layout, uint8_t y, ExMemEntry& row) {
    return packet_menu(layout.mode_column, y, &row.mode, layout.modes);
}

Packet row_comment_packet(const RowLayout& layout, uint8_t y, ExMemEntry& row) {
    return packet_field(P_USP, layout.comment_column, y, row.comment, nullptr);
}

Packet row_tone_packet(const RowLayout& layout, uint8_t y, ExMemEntry& row) {
    return packet_menu(layout.tone_column, y, &row.tone, layout.tones);
}

namespace {

// The four packets of a row: frequency, mode, tone, comment.
void row_fields_make(const RowLayout& layout, uint8_t y, ExMemEntry& row, Packet* fields) {
    // The mode and tone packets are made even when the layout has no menu for them, which keeps
    // the indexes fixed; row_packets_list then leaves them out.
    fields[0] = row_freq_packet(layout, y, row);
    fields[1] = row_mode_packet(layout, y, row);
    fields[2] = row_tone_packet(layout, y, row);
    fields[3] = row_comment_packet(layout, y, row);
}

}  // namespace

Packet** row_packets_list(const RowLayout& layout, Packet* fields, Packet** out) {
    *out++ = &fields[0];
    // A left-out field leaves no gap: without modes and tones, a row adds two pointers, frequency
    // and comment.
    if (layout.modes) *out++ = &fields[1];
    if (layout.tones) *out++ = &fields[2];
    *out++ = &fields[3];
    return out;
}

// count must not exceed MEMORY_TABLE_CAPACITY, and labels needs as many texts. Only the address of
// panel_ is taken before that member is initialized. Both lists start out null and have one
// element to spare, so a null follows the last pointer.
MemoryRowsPanel::MemoryRowsPanel(const RowLayout& layout, const char* const* labels, int count)
    : panel(packet_panel(1, 1, &panel_)),
      panel_{.edit = edit_, .show = show_, .hook = memory_panel_hook} {
    Packet** edit = edit_;
    for (int n = 0; n < count; ++n) {
        const auto y = static_cast<uint8_t>(CHANNEL_ROW_FIRST + n);
        // Each row owns four packets whether or not it uses them: row 2 sits on screen row 12 and
        // has fields_[8] to fields_[11].
        Packet* fields = &fields_[FIELDS * n];
        labels_[n] = packet_label(2, y, labels[n]);
        row_fields_make(layout, y, memory_table[n], fields);
        show_[n] = &labels_[n];
        // edit moves on only by the pointers stored, so the next row's fields follow directly.
        edit = row_packets_list(layout, fields, edit);
    }
}

ExMemRowPanel::ExMemRowPanel(const RowLayout& layout)
    : panel(packet_panel(1, 1, &panel_)),
      label_(packet_label(2, EXMEM_ROW, "EM")),
      index_(packet_field(P_NP, 5, EXMEM_ROW, exmem_view.index_digits, "..")),
      show_{&label_, nullptr},
      panel_{.edit = edit_, .show = show_, .hook = exmem_edit_hook} {
    row_fields_make(layout, EXMEM_ROW, exmem_view.entry, fields_);
    // The index comes first in editing order. With up to four row fields behind it, the
    // six-element list still ends in a null.
    edit_[0] = &index_;
    row_packets_list(layout, fields_, edit_ + 1);
}
