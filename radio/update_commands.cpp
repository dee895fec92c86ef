// The Update pull-down's commands.
#include "cat/cat_engine.h"
#include "cat/radio_driver.h"
#include "frames/frames.h"
#include "panel/progress_row.h"
#include "radio/push.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"

int auto_update = 0;

namespace {

// A radio switched off and on has its CAT off and would ignore every later command: it is
// switched on once the status shows it.
void status_read_cat_on() {
    RadioDriver& radio = radio_driver();
    radio.hook_before_write();
    radio.read_status();
    if (!radio.cat_on()) radio.cat_switch(1);
}

}  // namespace

void image_to_radio_update() {
    ProgressRow progress;
    progress.show("Reading the radio");
    status_read_cat_on();
    radio_driver().forget_frequencies();
    radio_update_from_image();
}

// The only way back online: the link is tried again even when it failed before.
void radio_to_image_update() {
    cat_link_active = 1;
    ProgressRow progress;
    progress.show("Reading the radio");
    status_read_cat_on();
    radio_driver().hook_after_write();
    refresh_from_image();
    redraw_frames();
}

void automatic_update() {
    auto_update = 1;
}

void delayed_update() {
    auto_update = 0;
}
