// The Update pull-down's commands.
#include "cat/cat_engine.h"
#include "cat/radio_driver.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"
#include "shell/frames.h"

int auto_update = 0;

void image_to_radio_update() {
    radio_hook_before_write();
    radio_read_status();
    radio_update_from_image();
}

// The only way back online: the link is tried again even when it failed before. A radio that
// was off at start has its CAT still off, and would ignore every later command: switch it on.
void radio_to_image_update() {
    cat_link_active = 1;
    radio_hook_before_write();
    radio_read_status();
    if (!radio_cat_on()) radio_cat_switch(1);
    radio_hook_after_write();
    refresh_from_image();
    redraw_frames();
}

void automatic_update() {
    auto_update = 1;
}

void delayed_update() {
    auto_update = 0;
}
