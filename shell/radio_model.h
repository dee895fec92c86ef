// A radio model as its program hands it to the shared application: the texts and Update menu of
// the shell, each shared part's share of the model, the driver and the radio's capabilities.
// shell_main installs every part before anything is shown.
#pragma once

#include <span>

#include "caps/radio_caps.h"
#include "cat/radio_driver.h"
#include "memories/exmem_model.h"
#include "memories/model_files.h"
#include "quicklog/quicklog_model.h"
#include "radio/model.h"

// A box on the screen: the columns and rows of its border.
struct BoxRect {
    int left, top, right, bottom;
};

// One entry of the Update pull-down: its label and its command.
struct UpdateItem {
    const char* label;
    void (*command)();
};

struct ShellModel {
    const char* program_name;         // after "usage:" and in the title box
    const char* splash[4];            // title box lines, top to bottom
    const char* repeater_item;        // second entry of the Radio menu (not implemented)
    const char* exmem_file_items[2];  // the ExMem File menu: load, save
    std::span<const UpdateItem> update_items;
    // Leaving the Update menu redraws the status frame.
    bool update_menu_redraws_status = true;
    // Lines shown after the title box until a key (the state to set the radio to, for a radio
    // that reports nothing back), ended by nullptr; nullptr for none.
    const char* const* startup_notice = nullptr;
    // The notice's box and the row of its first line, each line centred; the key prompt is on
    // the row above the box's bottom.
    BoxRect startup_notice_box = {6, 7, 75, 19};
    int startup_notice_first_row = 9;
};

struct RadioModel {
    const ShellModel& shell;
    const FrameModel& frames;
    const FileModel& files;
    const ExMemModel& exmems;
    const QuickLogModel& quicklog;
    RadioDriver& driver;
    const RadioCaps& caps;
};

// Hands every part to the part of the application it belongs to.
void radio_model_install(const RadioModel& model);
// The shell's part of the installed model.
const ShellModel& shell_model();
