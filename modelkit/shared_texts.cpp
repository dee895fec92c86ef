/*
 * A constant table that pairs each Update menu text with the update function behind it.
 */
#include "modelkit/shared_texts.h"

#include "radio/update_modes.h"

const UpdateItem FOUR_UPDATE_ITEMS[4] = {
    {"Image -> Radio Update", image_to_radio_update},
    {"Radio -> Image Update", radio_to_image_update},
    {"Automatic Update", automatic_update},
    {"Delayed Update", delayed_update},
};
