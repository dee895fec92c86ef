/*
 * Builds the file name dialog from panel packets and runs it. The packets are tied by address to
 * the caller's name buffer, to command_ and to the null-ended lists, so the object must stay where
 * it was built and the name must outlive it.
 */
#include "memories/snapshot_dialog.h"

#include "panel/keyboard.h"

namespace {

constexpr FrameRecord DIALOG_FRAME{2, 37, 21};
const char* const COMMAND_ITEMS[] = {"Load", "Save", nullptr};
const MenuItems COMMAND_MENU{COMMAND_ITEMS};

}  // namespace

int enter_ends_edit() {
    return last_key == K_ENTER ? 1 : 0;
}

std::string file_name_from_field(const char* field) {
    std::string name = field;
    // "RADIO.SNP   " is cut at 9; an all-blank field gives npos, which plus 1 wraps to 0 and
    // leaves an empty name.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

FileNameDialog::FileNameDialog(const char* title, uint8_t field_col, char* name)
    : window_(packet_window(1, 14, &DIALOG_FRAME)),
      command_choice_(packet_menu(2, 15, &command_, &COMMAND_MENU)),
      title_(packet_label(7, 15, title)),
      field_(packet_field(P_USP, field_col, 15, name, nullptr)),
      hints_{packet_label(3, 17, "VALID DOS FILENAMES ONLY, PLEASE!"),
             packet_label(2, 19, "Press <RETURN> to accept entry."),
             packet_label(8, 20, "<ESCAPE (twice) to abort.")},
      show_{&window_,   &command_choice_, &title_,    &field_,
            &hints_[0], &hints_[1],       &hints_[2], nullptr},
      edit_{&field_, nullptr},
      panel_{.edit = edit_, .show = show_, .hook = enter_ends_edit},
      dialog_(packet_panel(1, 1, &panel_)) {}

bool FileNameDialog::run(FileCommand command) {
    // The menu packet was given this variable's address, so it is set before the dialog runs.
    command_ = command;
    packet_do(&dialog_, PF_SEDIT);
    packet_do(&window_, PF_SHOW);
    return last_key == K_ENTER;
}
