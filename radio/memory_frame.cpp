/*
 * Shows the radio's memory channels as a table, refreshes it from the driver and lets the operator
 * edit it. The frame shares its screen area with the QuickLog frame, and the two flags in
 * frame_flags record which of them holds it. Edits go into memory_table through the panel and are
 * sent by radio_update_after_memory_edit, after each field under Automatic Update and once more
 * when the editor ends.
 */
#include "radio/memory_frame.h"

#include "cat/cat_engine.h"
#include "cat/radio_driver.h"
#include "frames/frames.h"
#include "panel/box.h"
#include "panel/keyboard.h"
#include "panel/root_panel.h"
#include "platform/screen.h"
#include "radio/frame_marks.h"
#include "radio/frame_state.h"
#include "radio/model.h"
#include "radio/push.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"

namespace {

constexpr int FRAME_TOP = 9;
constexpr int CHANNEL_ROW_FIRST = FRAME_TOP + 1;

// Whether this show draws the box, taking the area the frame shares with the QuickLog frame.
bool takes_area(int open) {
    // Here a call with 0 never takes the area, so a refresh leaves the QuickLog frame alone.
    if (frame_model().memory_frame_yields)
        return open == 1 && (!frame_flags.memory || frame_flags.quicklog);
    // Without yielding, a shown QuickLog frame is displaced by any call, even one with 0.
    return (open == 1 && !frame_flags.memory) || frame_flags.quicklog;
}

}  // namespace

int memory_frame_bottom() {
    // Ten channels give 10 + 10 = 20, which is EXMEM_FRAME_TOP; fewer end above it.
    return CHANNEL_ROW_FIRST + frame_model().memory_count;
}

void memory_table_refresh() {
    if (!cat_link_active && !frame_model().loads_offline) return;
    RadioDriver& radio = radio_driver();
    for (int n = 0; n < frame_model().memory_count; ++n) {
        // Comments are left as they are; only frequency, mode and tone are loaded.
        freq_text_copy(memory_table[n].freq, radio.freq_text(radio.slots.memory_0 + n));
        memory_table[n].mode = radio.mode(radio.slots.memory_0 + n);
        memory_table[n].tone = radio.tone(radio.slots.memory_0 + n);
    }
}

void memory_frame_show(int open) {
    cursor_hide();
    if (takes_area(open)) {
        frame_flags.memory = 1;
        // Cleared here so that the check further down does not return before the channels are
        // drawn.
        frame_flags.quicklog = 0;
        screen_high();
        draw_box(1, FRAME_TOP, SCREEN_COLS, memory_frame_bottom(), 1, 1);
        status_frame_joints();
        if (frame_flags.exmem && memory_frame_bottom() == EXMEM_FRAME_TOP) {
            screen_goto(1, memory_frame_bottom());
            junction_line();
        }
        screen_low();
    }
    if (frame_flags.quicklog) {  // the QuickLog frame keeps the area
        cursor_show();
        return;
    }
    packet_do(frame_model().memory_panel, PF_SHOW);
    packet_do(&root_panel, PF_NOP);
    RadioDriver& radio = radio_driver();
    // Subtracting memory_0 turns the driver's slot number into a table row; a channel beyond the
    // table gets no arrow. The arrow is lit while the radio works from memory.
    frame_marks_draw(CHANNEL_ROW_FIRST, frame_model().memory_count,
                     radio.current_memory() - radio.slots.memory_0,
                     radio.vfo_or_mem() == radio.slots.mem);
    cursor_show();
}

// Ends with a last update in both modes, as Front Panel Control does.
void memory_channels_command() {
    memory_frame_show(1);
    {
        // The inner scope ends the editing mark before the last update below.
        FramesEditing editing;
        packet_do(frame_model().memory_panel, PF_EDIT);
    }
    packet_do(&root_panel, PF_NOP);
    radio_update_after_memory_edit();
}

int memory_panel_hook() {
    // Sends the table after the field; the 0 returned lets the editing go on.
    if (auto_update) radio_update_after_memory_edit();
    return 0;
}
