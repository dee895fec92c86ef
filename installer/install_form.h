// The installer's screens: the form with its four fields, "Is this correct?" and the question
// about an existing directory.
#pragma once

#include "panel/packet.h"

constexpr int INSTALL_DIR_LEN = 53;

extern char install_drive[3];                  // "A:", only the letter editable
extern char install_dir[INSTALL_DIR_LEN + 1];  // blank-padded
extern int install_radio;                      // into install_models()
extern int install_port;                       // into PORT_NAMES
extern int install_correct;                    // "Is this correct?": 0 No, 1 Yes
extern int install_elsewhere;                  // "another directory": 0 No, 1 Yes
extern Packet install_form;

// The values a run starts with.
void install_form_reset();

// Finishes the form when Enter on the last field has wrapped the edit loop to the first field.
int form_done_hook();

// Clears the screen and edits the form; false when it was left with Esc or Esc Esc.
bool install_form_edit();
// Asks "Is this correct?" below the form; true only for "Yes" accepted with a key other than Esc.
bool install_confirmed();
// Asks whether to install into another directory than the existing install_path; true for "Yes"
// and for Esc, which never leads to writing.
bool install_elsewhere_chosen();
// Clears rows 15 to 25 and writes "Working..." on row 15.
void install_working();
