/*
 * Runs the menus beneath the menu bar. menu_loop_pass lets the user pick a handler, the handler
 * sets up its pull-down on first use, and run_pulldown shows it again after each command until it
 * is left. Labels and commands are parallel lists matched by index, so an item has to be added or
 * moved in both. A command abandoned by throwing MenuReturn unwinds to the nearest arming loop,
 * the Radio menu's or else menu_loop_pass, and menu_return_recover then restores the drawing
 * state.
 */
#include "shell/menus.h"

#include <vector>

#include "frames/frames.h"
#include "memories/copy_swap.h"
#include "memories/exmem_file.h"
#include "memories/exmem_frame.h"
#include "memories/exmem_scan.h"
#include "memories/snapshot_file.h"
#include "panel/box.h"
#include "panel/error_box.h"
#include "panel/keyboard.h"
#include "panel/menu.h"
#include "panel/root_panel.h"
#include "platform/screen.h"
#include "quicklog/quicklog_frame.h"
#include "quicklog/session_log.h"
#include "radio/front_panel.h"
#include "radio/memory_frame.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"
#include "shell/at_menus.h"
#include "shell/radio_model.h"
#include "shell/startup.h"

namespace {

// Each pull-down keeps its own selection, so it opens on the item chosen last.
struct Pulldown {
    int selection = 0;
    MenuItems items;
    // Made from the addresses of selection and items, so it is declared after them and a Pulldown
    // must stay where it was built; the menus keep theirs as static locals.
    Packet packet;
    Pulldown(int x, int y, const char* const* list, const char* title)
        : items{list, title}, packet(packet_menu(x, y, &selection, &items)) {}
    Pulldown(int x, int y, const MenuItems& model_items)
        : items(model_items), packet(packet_menu(x, y, &selection, &items)) {}
};

// Runs the pass's pull-down and its command; a return to the menu from the command lands here
// when the loop arms.
void pulldown_pass(Packet* menu, std::span<const MenuCommand> commands, bool* done) {
    packet_do(&root_panel, PF_NOP);
    {
        // Covers only the choosing. The scope ends before the command runs, so operator_at_menus
        // is false while a command is under way, unless that command opens a menu of its own.
        AtMenus at_menus;
        packet_do(menu, PF_PULD);
    }
    if (last_key == K_ENTER) {
        size_t selection = static_cast<size_t>(*menu->selection);
        // An index past the end of commands runs nothing. An item without a feature still needs
        // its NOT_IMPLEMENTED entry, or the commands after it would move up to the wrong labels.
        if (selection < commands.size()) commands[selection].run();
    } else if (last_key == K_ESC || last_key == KEY_ABORT) {
        *done = true;
    }
}

}  // namespace

void run_pulldown(Packet* menu, std::span<const MenuCommand> commands, bool arming) {
    for (bool done = false; !done;) {
        // Without arming, a MenuReturn passes straight through to the caller, so a sub-menu opened
        // from the Radio menu ends along with the command that threw.
        if (!arming) {
            pulldown_pass(menu, commands, &done);
            continue;
        }
        try {
            // Declared inside the try block so that unwinding closes the windows before the
            // handler restores the drawing state. done is still false then, and the loop shows the
            // menu again.
            WindowScope windows;
            pulldown_pass(menu, commands, &done);
        } catch (const MenuReturn&) {
            menu_return_recover();
        }
    }
}

void radio_menu() {
    // Filled on the first call, since one label comes from the installed model; the model must be
    // in place by then.
    static const char* const ITEMS[] = {"Front Panel Control",
                                        shell_model().repeater_item,
                                        "Memory Channels",
                                        "SnapShot File Access",
                                        "Image Update",
                                        "Step-Tune VFO/MEM",
                                        "Copy VFO/MEM/ExM",
                                        "Swap VFO/MEM/ExM",
                                        nullptr};
    static Pulldown menu(6, 3, ITEMS, "[RADIO]");
    // The number is the argument passed on: copy_swap_dialog gets 0 for Copy and 1 for Swap.
    static const MenuCommand COMMANDS[] = {
        front_panel_control, NOT_IMPLEMENTED, memory_channels_command, snapshot_menu,
        update_menu,         step_tune,       {copy_swap_dialog, 0},   {copy_swap_dialog, 1},
    };
    status_frame_show(1);
    run_pulldown(&menu.packet, COMMANDS, true);
}

void log_menu() {
    static const char* const ITEMS[] = {"Create Log Entry",
                                        "Modify Log Entry",
                                        "Update Log Entry",
                                        "Write Log Entry",
                                        "View A Log File",
                                        "Search A Log File",
                                        nullptr};
    static Pulldown menu(14, 3, ITEMS, "[LOG]");
    // The two empty entries keep the list as long as the labels; choosing either shows the
    // not-implemented box.
    static constexpr MenuCommand COMMANDS[] = {
        log_entry_create, log_entry_modify, log_entry_update,
        log_entry_write,  NOT_IMPLEMENTED,  NOT_IMPLEMENTED,
    };
    quicklog_frame_show(1);
    run_pulldown(&menu.packet, COMMANDS);
}

void exmem_menu() {
    static const char* const ITEMS[] = {
        "Edit ExMem Entry", "File Access",       "Copy VFO/MEM/ExM", "Swap VFO/MEM/ExM",
        "AutoScan ExMems",  "ManualScan ExMems", "Clear ExMem List", nullptr};
    static Pulldown menu(22, 3, ITEMS, "[EXMEM]");
    // exmem_scan gets 1 for AutoScan and 0 for ManualScan.
    static const MenuCommand COMMANDS[] = {
        exmem_edit,      exmem_file_menu, {copy_swap_dialog, 0}, {copy_swap_dialog, 1},
        {exmem_scan, 1}, {exmem_scan, 0}, exmem_clear_list,
    };
    exmem_frame_show(1);
    run_pulldown(&menu.packet, COMMANDS);
}

void frames_menu() {
    static const char* const ITEMS[] = {"Menu Bar Only",         "Radio Status Frame",
                                        "Memory Channel Frame",  "QuickLog Frame",
                                        "Extended Memory Frame", nullptr};
    static Pulldown menu(30, 3, ITEMS, "[FRAMES]");
    static const MenuCommand COMMANDS[] = {
        {close_all_frames, 1},    {status_frame_show, 1}, {memory_frame_show, 1},
        {quicklog_frame_show, 1}, {exmem_frame_show, 1},
    };
    run_pulldown(&menu.packet, COMMANDS);
}

void other_menu() {
    static const char* const ITEMS[] = {"Information", "SnapShot File Access", "ExMem File Access",
                                        "Quit to DOS", nullptr};
    static Pulldown menu(38, 3, ITEMS, "[OTHER]");
    static const MenuCommand COMMANDS[] = {NOT_IMPLEMENTED, snapshot_menu, exmem_file_menu,
                                           quit_to_dos};
    run_pulldown(&menu.packet, COMMANDS);
}

// Reached from the Radio and the Other menu, with one selection for both ways in.
void snapshot_menu() {
    static const char* const ITEMS[] = {"Load a SnapShot Image", "Save a SnapShot Image", nullptr};
    static Pulldown menu(2, 3, ITEMS, "[SnapShot]");
    static constexpr MenuCommand COMMANDS[] = {snapshot_load, snapshot_save};
    run_pulldown(&menu.packet, COMMANDS);
}

// Reached from the ExMem and the Other menu, with one selection for both ways in.
void exmem_file_menu() {
    // The model supplies only the wording; the commands are fixed, so its first label must be the
    // load and its second the save.
    static const char* const ITEMS[] = {shell_model().exmem_file_items[0],
                                        shell_model().exmem_file_items[1], nullptr};
    static Pulldown menu(22, 3, ITEMS, "[ExMem File]");
    static constexpr MenuCommand COMMANDS[] = {exmem_file_load, exmem_file_save};
    run_pulldown(&menu.packet, COMMANDS);
}

void update_menu() {
    static std::vector<const char*> labels;
    static std::vector<MenuCommand> commands;
    // Filled once. The closing nullptr keeps labels from being empty afterwards, even for a model
    // with no update items, so nothing is added twice.
    if (labels.empty()) {
        for (const UpdateItem& item : shell_model().update_items) {
            labels.push_back(item.label);
            commands.push_back(item.command);
        }
        labels.push_back(nullptr);
    }
    // Built after the lists are filled because it keeps the address of the label array; adding a
    // label later could move the array and leave that address stale.
    static Pulldown menu(2, 3, labels.data(), "[Update]");
    run_pulldown(&menu.packet, commands);
    // Reached only when the menu is left by key; a MenuReturn from one of its commands skips this
    // redraw.
    if (shell_model().update_menu_redraws_status) status_frame_show(0);
}

// In menu bar order: Radio, Log, ExMem, Frames, Other. menu_loop_pass uses the bar's index here
// without a range check.
const MenuHandler menu_handlers[MENU_BAR_COUNT] = {radio_menu, log_menu, exmem_menu, frames_menu,
                                                   other_menu};

void menu_loop_pass(int16_t* index, const MenuHandler* handlers) {
    menu_return_armed = 1;
    try {
        WindowScope windows;
        {
            // Ends before the handler runs; each pull-down marks its own time at the menus.
            AtMenus at_menus;
            menu_bar_select(index);
        }
        handlers[*index]();
    } catch (const MenuReturn&) {
        menu_return_recover();
    }
}

void menu_return_recover() {
    // The command may have been abandoned in the middle of highlighted drawing; the highlight is
    // ended only if one is on.
    if (highlight_on) highlight_end();
    cursor_reset();
    screen_window(1, 1, SCREEN_COLS, SCREEN_ROWS);
    screen_normal();
    packet_do(&root_panel, PF_NOP);
}
