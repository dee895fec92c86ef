// Step-Tune: the arrow keys step the radio's frequency, or its memory channel in memory mode.
#include "cat/radio_driver.h"
#include "cat/radio_job.h"
#include "frames/frames.h"
#include "panel/box.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "platform/screen.h"
#include "radio/model.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"

namespace {

const FrameRecord WINDOW_FRAME{2, 35, 21};
Packet window = packet_window(1, 14, &WINDOW_FRAME);
Packet title = packet_label(11, 15, "Step-Tune ");
Packet down_line = packet_label(2, 17, "<LEFT> or <DOWN> to ");
Packet up_line = packet_label(2, 18, "<RIGHT> or <UP> to ");
Packet keys_line = packet_label(2, 19, "<RETURN> accepts, <ESC> aborts.");

const char* const TARGET_ITEMS[] = {"VFO", "MEM", nullptr};
const char* const DOWN_ITEMS[] = {"tune down.", "move down.", nullptr};
const char* const UP_ITEMS[] = {"tune up.", "move up.", nullptr};
const MenuItems TARGET_MENU{TARGET_ITEMS};
const MenuItems DOWN_MENU{DOWN_ITEMS};
const MenuItems UP_MENU{UP_ITEMS};
// The three menu packets share step_target as their selection, so the wording changes together: 0
// reads VFO, "tune down." and "tune up.", 1 reads MEM, "move down." and "move up.".
Packet target = packet_menu(21, 15, &status_frame_state.step_target, &TARGET_MENU);
Packet down_word = packet_menu(22, 17, &status_frame_state.step_target, &DOWN_MENU);
Packet up_word = packet_menu(21, 18, &status_frame_state.step_target, &UP_MENU);

Packet* const SHOW[] = {&window, &title,     &down_line, &up_line, &keys_line,
                        &target, &down_word, &up_word,   nullptr};
const Panel PANEL{.show = SHOW};
Packet step_panel = packet_panel(1, 1, &PANEL);

}  // namespace

void keyboard_flush() {
    while (key_waiting()) read_key();
}

void step_once(int down) {
    // Drawing the fields may move the cursor, so its place is noted here and put back last.
    const ScreenInfo cursor = screen_info();
    RadioDriver& radio = radio_driver();
    radio.step_tune(down, status_frame_state.tune_step);
    // The radio has already stepped: the frequency text and memory row are loaded from it before
    // the loop below draws them.
    freq_text_copy(status_frame_state.rx_freq, radio.freq_text(radio.slots.display));
    status_memory_row_load();
    for (Packet* const* field = frame_model().status_step_fields; *field; ++field)
        packet_do(*field, PF_SHOW);
    screen_goto(cursor.col, cursor.row);
}

void step_tune() {
    WindowScope scope;  // closes the window when a link failure abandons the command
    cursor_hide();
    packet_do(&step_panel, PF_SHOW);
    RadioDriver& radio = radio_driver();
    RadioJob job;
    // Both are taken before the first step, because Esc has to undo however many steps were made.
    const FreqText vfo = radio.freq_text(radio.slots.vfo);
    const SlotCode memory = radio.current_memory();
    for (bool done = false; !done;) {
        // Keys that arrived during the last step are dropped, so a held arrow key does not queue
        // steps that go on after its release.
        keyboard_flush();
        switch (read_key()) {
            case K_UP:
            case K_RIGHT:
                step_once(0);
                break;
            case K_LEFT:
            case K_DOWN:
                step_once(1);
                break;
            case K_ENTER:
                done = true;
                break;
            case K_ESC:
                // The mode decides which starting value goes back: the channel in memory mode,
                // otherwise the frequency.
                if (radio.vfo_or_mem() == radio.slots.mem)
                    radio.select_memory(memory);
                else
                    radio.set_freq_text(vfo.text);
                done = true;
                break;
            default:
                break;
        }
    }
    packet_do(&window, PF_SHOW);
    // Reached after Enter and Esc alike, so the frames show the accepted or the restored setting;
    // the radio job is still open here.
    refresh_from_image();
    redraw_frames();
    cursor_show();
}
