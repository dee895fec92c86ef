// The FT-757GX/II program's model as its main hands it to the shared application, and the
// pieces of it that the model's own files share.
#pragma once

#include "modelkit/two_vfo.h"
#include "shell/radio_model.h"

extern const RadioModel FT757II_MODEL;

extern const MenuItems FT757II_MODE_MENU;  // "LSB" .. "FM" by mode index

// The radio as its push and status frame load use it.
extern const TwoVfoRadio FT757II_RADIO;
