// Step-Tune and the image update commands of the Radio menu.
#pragma once

#include "radio/frame_state.h"

// 1 = Automatic Update (the editors send after every field), 0 = Delayed Update (at the end).
extern int auto_update;

void step_tune();
// One step up (0) or down (1) and the redisplay of what it changed.
void step_once(int down);
// Discards the keys that are waiting.
void keyboard_flush();

void image_to_radio_update();
void radio_to_image_update();
void automatic_update();
void delayed_update();
