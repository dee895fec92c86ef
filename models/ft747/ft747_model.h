// The FT-747GX program's model as its main hands it to the shared application, and the pieces
// of it that the model's own files share.
#pragma once

#include "shell/radio_model.h"

extern const RadioModel FT747_MODEL;

extern const MenuItems FT747_MODE_MENU;  // "LSB" .. "FMN" by mode index
