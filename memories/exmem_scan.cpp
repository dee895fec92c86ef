#include "memories/exmem_scan.h"

#include "cat/cat_engine.h"
#include "cat/radio_driver.h"
#include "cat/radio_job.h"
#include "memories/exmem_frame.h"
#include "memories/exmem_list_ops.h"
#include "panel/box.h"
#include "panel/keyboard.h"
#include "panel/packet.h"
#include "panel/progress_row.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"
#include "frames/frames.h"

int scan_mode = 0;

namespace {

const FrameRecord WINDOW_FRAME{2, 35, 20};
Packet window = packet_window(1, 13, &WINDOW_FRAME);
const char* const MODE_ITEMS[] = {"ManualScan Exmems", "AutoScan Exmems", nullptr};
const MenuItems MODE_TEXTS{MODE_ITEMS};
Packet mode_text = packet_menu(11, 14, &scan_mode, &MODE_TEXTS);
Packet up_hint = packet_label(2, 16, "<LEFT> or <DOWN> to Scan up");
Packet down_hint = packet_label(2, 17, "<RIGHT> or <UP> to Scan down");
Packet keys_hint = packet_label(2, 18, "<RETURN> accepts, <ESC> aborts.");
Packet* const SHOW[] = {&window, &mode_text, &up_hint, &down_hint, &keys_hint, nullptr};
const Panel PANEL{.show = SHOW};
Packet scan_panel = packet_panel(1, 1, &PANEL);

bool is_direction(KeyCode key) {
    return key == K_UP || key == K_RIGHT || key == K_DOWN || key == K_LEFT;
}

// The current entry shown and tuned.
void scan_tune() {
    exmem_show();
    ProgressRow progress;
    progress.show("Tuning extended memory %d", exmem_index);
    exmem_tune();
}

// One step to the entry `step` finds, shown and tuned; false when there is none.
bool scan_step(bool (*step)()) {
    if (!step()) return false;
    scan_tune();
    return true;
}

// The scan itself, one radio job from the first step to the last.
void scan_job(int mode) {
    RadioDriver& radio = radio_driver();
    RadioJob job;
    radio.select(radio.slots.vfo);
    const FreqText saved_freq = radio.freq_text(radio.slots.display);
    const int saved_mode = radio.mode(radio.slots.display);
    const int saved_tone = radio.tone(radio.slots.display);
    scan_tune();
    last_key = 0;
    for (bool done = false; !done;) {
        scan_key_poll(mode);
        switch (last_key) {
            case K_ENTER:
                done = true;
                break;
            case K_ESC:
                radio.set_freq_mode_tone(saved_freq.text, saved_mode, saved_tone);
                done = true;
                break;
            case K_UP:
            case K_RIGHT:
                done = !scan_step(exmem_prev_used);
                break;
            case K_DOWN:
            case K_LEFT:
                done = !scan_step(exmem_next_used);
                break;
            default:
                break;
        }
    }
}

// From the box opening to its closing; the box also closes when a radio failure abandons the
// scan.
void scan_run(int mode) {
    WindowScope scope;
    cursor_hide();
    packet_do(&scan_panel, PF_SHOW);
    scan_job(mode);
    cursor_show();
    packet_do(&window, PF_SHOW);
}

}  // namespace

int exmem_tune() {
    const ExMemEntry& entry = exmem_list[exmem_index];
    return radio_driver().set_freq_mode_tone(entry.freq, entry.mode, entry.tone);
}

// Automatic scanning goes at the radio's pace; offline, where no radio paces it, it pauses
// between steps. Before the first direction key (or after any other key) it waits for a key
// without limit.
void scan_key_poll(int mode) {
    if (mode == 0) {
        keyboard_flush();
        read_key();
    } else if (key_waiting()) {
        read_key();
    } else if (is_direction(last_key)) {
        read_key_within(cat_link_active == 1 ? 0 : SCAN_STEP_PAUSE_MS);
    } else {
        read_key();
    }
}

void exmem_scan(int mode) {
    scan_mode = mode;
    if (!exmem_is_empty() || exmem_next_used()) scan_run(mode);
    refresh_from_image();
    redraw_frames();
}
