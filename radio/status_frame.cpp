/*
 * Draws the status frame on screen rows 2 to 9 and loads the radio values it shows. The refresh
 * functions fill the PC-side state and status_frame_show then draws the panel from it, so a load
 * needs a later draw to be seen. The shared frame_flags decide whether the box must be drawn and
 * how its bottom line meets a frame below. The transmit offset is worked out in packed BCD through
 * the panel editor's shared buffer, which makes the order of those calls matter.
 */
#include "radio/status_frame.h"

#include <cstring>

#include "cat/cat_engine.h"
#include "cat/radio_driver.h"
#include "frames/frames.h"
#include "panel/box.h"
#include "panel/convert.h"
#include "panel/field.h"
#include "panel/keyboard.h"
#include "panel/root_panel.h"
#include "platform/screen.h"
#include "radio/frame_marks.h"
#include "radio/frame_state.h"
#include "radio/memory_frame.h"
#include "radio/model.h"

namespace {

constexpr int FRAME_TOP = 2, FRAME_BOTTOM = 9;
constexpr int SETTINGS_LINE_ROW = 6;
constexpr int BAND_ROW_FIRST = 3;  // the band VFO rows, one per band_rows entry
constexpr int BAND_ROW_COUNT = 2;
constexpr int FREQ_BCD_BYTES = 4;

void put_at(int col, int row, char ch) {
    screen_goto(col, row);
    screen_putc(ch);
}

// A frequency field's digits packed through the editor's buffer into 4 BCD bytes, the last
// nibble 0.
void field_pack(Packet* field, uint8_t* out4) {
    packet_do(field, PF_NOP);
    std::memset(hex_bytes, 0, FREQ_BCD_BYTES);
    hex_pack();
    std::memcpy(out4, hex_bytes, FREQ_BCD_BYTES);
}

}  // namespace

void status_frame_show(int open) {
    cursor_hide();
    if (open == 1 && !frame_flags.status) {
        // Set before status_frame_joints runs, which returns at once while this flag is clear.
        frame_flags.status = 1;
        screen_high();
        draw_box(1, FRAME_TOP, SCREEN_COLS, FRAME_BOTTOM, 1, 1);
        screen_goto(1, SETTINGS_LINE_ROW);
        junction_line();
        status_frame_joints();
        screen_low();
    }
    packet_do(frame_model().status_panel, PF_SHOW);
    packet_do(&root_panel, PF_NOP);
    RadioDriver& radio = radio_driver();
    frame_marks_draw(BAND_ROW_FIRST, BAND_ROW_COUNT, radio.current_vfo(),
                     radio.vfo_or_mem() == radio.slots.vfo);
    cursor_show();
}

void status_frame_joints() {
    if (!frame_flags.status) return;
    cursor_hide();
    ScreenInfo saved = screen_info();
    screen_high();
    if (frame_flags.memory || frame_flags.quicklog) {
        screen_goto(1, FRAME_BOTTOM);
        junction_line();
    }
    // The tees go on after the junction line, which would otherwise overwrite those on the bottom
    // row. Column 0 ends the list.
    for (const int* col = frame_model().status_separator_columns; *col != 0; ++col) {
        put_at(*col, SETTINGS_LINE_ROW, TEE_DOWN);
        for (int row = SETTINGS_LINE_ROW + 1; row < FRAME_BOTTOM; ++row)
            put_at(*col, row, LINE_VERTICAL);
        put_at(*col, FRAME_BOTTOM, TEE_UP);
    }
    screen_set_attr(saved.attr);
    screen_goto(saved.col, saved.row);
    cursor_show();
}

void status_frame_refresh() {
    if (cat_link_active || frame_model().loads_offline) frame_model().status_refresh();
}

void refresh_from_image() {
    status_frame_refresh();
    memory_table_refresh();
}

void status_memory_row_load() {
    StatusFrameState& s = status_frame_state;
    RadioDriver& radio = radio_driver();
    const int channel = radio.current_memory() - radio.slots.memory_0;
    // Compared before memory_index is overwritten, since the comment branch below needs to know
    // whether the radio has moved.
    const bool same_channel = s.memory_index == channel;
    s.memory_index = channel;
    s.memory_digit[0] = radio.channel_char();
    s.memory_digit[1] = '\0';
    freq_text_copy(s.memory_row.freq, radio.freq_text(radio.slots.memory_0 + channel));
    s.memory_row.mode = radio.mode(radio.slots.memory_0 + channel);
    s.memory_row.tone = radio.tone(radio.slots.memory_0 + channel);
    if (channel >= 0 && channel < frame_model().memory_count) {
        std::memcpy(s.memory_row.comment, memory_table[channel].comment,
                    sizeof s.memory_row.comment);
    } else if (!same_channel) {
        // A channel without a table row keeps the comment typed for it while the radio stays.
        const int length = frame_model().comment_length;
        std::memset(s.memory_row.comment, ' ', static_cast<size_t>(length));
        s.memory_row.comment[length] = '\0';
    }
}

// Stores transmit minus receive as a sign and a magnitude. Packed bytes 01 42 00 00 against 01 42
// 50 00 compare lower, so the subtraction is turned round and gives 00 00 50 00 with '-'. Equal
// frequencies give zero with '+'.
void update_tx_offset(Packet* offset, Packet* tx, Packet* rx) {
    uint8_t b[FREQ_BCD_BYTES], c[FREQ_BCD_BYTES];
    field_pack(tx, b);
    field_pack(rx, c);
    char sign = '+';
    if (std::memcmp(b, c, FREQ_BCD_BYTES) >= 0) {
        bcd_subtract(b, c, FREQ_BCD_BYTES);
    } else {
        bcd_subtract(c, b, FREQ_BCD_BYTES);
        std::memcpy(b, c, FREQ_BCD_BYTES);
        sign = '-';
    }
    // Selected only after both field_pack calls, because they use the same editor and hex_bytes.
    packet_do(offset, PF_NOP);
    std::memcpy(hex_bytes, b, FREQ_BCD_BYTES);
    hex_unpack();
    edit_store();
    offset->edit[0] = sign;
}
