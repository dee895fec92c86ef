// The FT-757GX/II program's model as its main hands it to the shared application, and the
// pieces of it that the model's own files share.
#pragma once

#include "shell/radio_model.h"

extern const RadioModel FT757II_MODEL;

extern const MenuItems FT757II_MODE_MENU;  // "LSB" .. "FM" by mode index
