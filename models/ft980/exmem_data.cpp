// The FT-980's extended memories: the start entries and the Extended Memory Frame's panel.
#include "memories/exmem_frame.h"
#include "memories/exmem_list_ops.h"
#include "models/ft980/ft980_model.h"

namespace {

constexpr int MODE_LSB = 0, MODE_AMW = 4;

// A record with the comment padded with blanks to its full width.
constexpr ExMemEntry entry_of(const char* freq, int mode, const char* comment) {
    ExMemEntry entry{};
    for (int i = 0; freq[i] && i < FREQ_TEXT_CHARS; ++i) entry.freq[i] = freq[i];
    entry.mode = mode;
    int i = 0;
    for (; comment[i] && i < COMMENT_LENGTH; ++i) entry.comment[i] = comment[i];
    for (; i < COMMENT_LENGTH; ++i) entry.comment[i] = ' ';
    return entry;
}

constexpr int ROW = 21;
Packet label = packet_label(2, ROW, "EM");
Packet index_field = packet_field(P_NP, 5, ROW, exmem_view.index_digits, "..");
Packet freq_field = packet_field(P_FP, 9, ROW, exmem_view.entry.freq, "..#...#..");
Packet mode_field = packet_menu(19, ROW, &exmem_view.entry.mode, &MODE_MENU);
Packet comment_field = packet_field(P_USP, 24, ROW, exmem_view.entry.comment, nullptr);

Packet* const SHOW[] = {&label, nullptr};
Packet* const EDIT[] = {&index_field, &freq_field, &mode_field, &comment_field, nullptr};
const Panel PANEL{.edit = EDIT, .show = SHOW, .hook = exmem_edit_hook};

}  // namespace

const ExMemEntry EXMEM_GREETING =
    entry_of("07.310.00", MODE_AMW, "Extended memories give you 100-channel ability");
const ExMemEntry EXMEM_EMPTY_ENTRY = entry_of("01.000.00", MODE_LSB, "~");

Packet exmem_panel = packet_panel(1, 1, &PANEL);
