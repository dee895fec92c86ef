// The one box that shows a failure the user must see, and the return to the innermost menu loop
// that follows it.
#pragma once

#include <initializer_list>

enum ErrorBoxKind { ERROR_BOX_TIMEOUT = 1, ERROR_BOX_INTERNAL = 2, ERROR_BOX_FILE = 4 };

// Shows the box for kind (the file name is used by ERROR_BOX_FILE, with the text of errno),
// waits for a key, closes the box, then return_to_menu: once a menu loop is armed it does not
// come back. Kinds other than the three do nothing.
void error_box(int kind, const char* name);

// The ERROR_BOX_FILE box with a reason the caller names, for a file that was read but cannot be
// used.
void error_box_file(const char* name, const char* reason);

// The same box for a failure the caller words itself: text on one line, then the key and the
// return to the menu.
void error_box_text(const char* text);

// Writes the texts as one line centred in the current text window on the cursor's row; the
// first null or empty text ends the list.
void print_centered(std::initializer_list<const char*> texts);

// Thrown by return_to_menu and caught by the two menu loops (the main loop and the Radio menu
// loop), which start their pass again. Windows opened below a loop are closed by that loop's
// WindowScope on the way; files close through their owners.
struct MenuReturn {};

// 0 during start-up; set to 1 by the main menu loop at every pass and never cleared.
extern int menu_return_armed;

// Resumes the innermost armed menu loop (throws MenuReturn) when armed; otherwise returns.
void return_to_menu();
