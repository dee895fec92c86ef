// The dialog in which the SnapShot and ExMem file commands ask for the file name.
#pragma once

#include <cstdint>
#include <string>

#include "panel/packet.h"

constexpr int FILE_NAME_LENGTH = 12;  // the name field's width

// The panel's key hook: the edit ends when a field was left with Enter.
int enter_ends_edit();

// The file name a name field gives: its text without the trailing blanks.
std::string file_name_from_field(const char* field);

enum FileCommand { FILE_COMMAND_LOAD = 0, FILE_COMMAND_SAVE = 1 };

// A window at (1,14) to (37,21) naming the command ("Load" or "Save") and the kind of file,
// with the name field and the help lines.
class FileNameDialog {
public:
    // title at (7,15), then the field on name (FILE_NAME_LENGTH characters) at column field_col.
    FileNameDialog(const char* title, uint8_t field_col, char* name);
    FileNameDialog(const FileNameDialog&) = delete;
    FileNameDialog& operator=(const FileNameDialog&) = delete;

    // Shows the dialog for the command, edits the name and closes the window. True when the
    // name was accepted with Enter; false after the double Esc.
    bool run(FileCommand command);

private:
    int command_ = FILE_COMMAND_LOAD;
    Packet window_;
    Packet command_choice_;
    Packet title_;
    Packet field_;
    Packet hints_[3];
    Packet* show_[8];
    Packet* edit_[2];
    Panel panel_;
    Packet dialog_;
};
