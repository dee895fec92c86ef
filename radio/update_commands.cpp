// The Update pull-down's commands.
#include "cat/cat_engine.h"
#include "cat/radio_driver.h"
#include "cat/radio_job.h"
#include "frames/frames.h"
#include "panel/progress_row.h"
#include "radio/push.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"

int auto_update = 0;

namespace {

// A radio switched off and on has its CAT off and would ignore every later command: it is
// switched on once the status shows it. Within a radio job.
void status_read_cat_on() {
    RadioDriver& radio = radio_driver();
    radio.read_status();
    if (!radio.cat_on()) radio.cat_switch(1);
}

}  // namespace

void image_to_radio_update() {
    std::string refused;
    {
        RadioJob job;
        ProgressRow progress;
        progress.show("Reading the radio");
        status_read_cat_on();
        radio_driver().forget_frequencies();
        refused = radio_push_checked();
    }
    radio_push_shown(refused);
}

// The only way back online: the link is tried again even when it failed before.
void radio_to_image_update() {
    cat_link_active = 1;
    {
        RadioJob job;
        ProgressRow progress;
        progress.show("Reading the radio");
        status_read_cat_on();
    }
    refresh_from_image();
    redraw_frames();
}

void automatic_update() {
    auto_update = 1;
}

void delayed_update() {
    auto_update = 0;
}
