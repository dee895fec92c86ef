// Menus and texts several models share.
#pragma once

#include "quicklog/quicklog_model.h"
#include "shell/radio_model.h"

// The Update menu: "Image -> Radio Update", "Radio -> Image Update", "Automatic Update",
// "Delayed Update".
extern const UpdateItem FOUR_UPDATE_ITEMS[4];

// The QuickLog of a MM.KKK.HH model: its mode names, the remark naming the program and whether
// the log takes the radio's mode.
constexpr QuickLogModel quicklog_of(const MenuItems* modes, const char* remark,
                                    bool mode_from_radio = true) {
    return {
        .mode_menu = modes,
        .frequency = "14.310.00",
        .station = "Vard/Yaesu USA",
        .qsl_text = "QSL to: Torva Radio Software, QSL Desk, P.O. Box 980, Harbour Town",
        .remark = remark,
        .mode_from_radio = mode_from_radio,
    };
}
