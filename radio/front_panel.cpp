#include "radio/front_panel.h"

#include "cat/radio_driver.h"
#include "panel/packet.h"
#include "panel/root_panel.h"
#include "radio/model.h"
#include "radio/push.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"

// The editor ends with a last update in both modes: under Automatic Update a field accepted by
// Ctrl+W ends the editor without passing the hook and would otherwise stay unsent.
void front_panel_control() {
    status_frame_show(1);
    {
        FramesEditing editing;
        packet_do(frame_model().status_panel, PF_EDIT);
    }
    packet_do(&root_panel, PF_NOP);
    radio_update_after_status_edit();
}

int front_panel_hook() {
    if (auto_update) radio_update_after_status_edit();
    return 0;
}
