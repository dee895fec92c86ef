/*
 * Puts a failure message into one reusable key box, waits for a key and leaves through
 * return_to_menu. The public error functions only choose the wording and meet in error_box_show.
 * Once menu_return_armed is set that path ends in a throw, so the caller's next statement is not
 * reached after a box was shown.
 */
#include "panel/error_box.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "panel/key_box.h"
#include "panel/packet.h"
#include "panel/progress_row.h"
#include "platform/screen.h"

int menu_return_armed = 0;

namespace {

KeyBox error_key_box(18, 11, 60, 17);
constexpr int ERROR_MESSAGE_ROW = 14;

}  // namespace

void print_centered(std::initializer_list<const char*> texts) {
    int total = 0;
    for (const char* t : texts) {
        if (t == nullptr || *t == '\0') break;
        total += static_cast<int>(std::strlen(t));
    }
    ScreenInfo info = screen_info();
    // In a window from 1 to 80, 25 characters start at 39 - 12 = 27; a text too wide starts at
    // column 1.
    int col = (info.right - info.left) / 2 - total / 2;
    screen_goto(col < 1 ? 1 : col, info.row);
    for (const char* t : texts) {
        if (t == nullptr || *t == '\0') break;
        screen_write(t);
    }
}

namespace {

// The box with the texts centred on its message row, until a key; then back to the menu.
void error_box_show(std::initializer_list<const char*> texts) {
    ProgressRow::clear_all();
    error_key_box.open();
    screen_goto(1, ERROR_MESSAGE_ROW);
    print_centered(texts);
    error_key_box.wait_and_close();
    screen_normal();
    // Last because it may throw: the box is already closed by then.
    return_to_menu();
}

}  // namespace

void error_box(int kind, const char* name) {
    if (kind != ERROR_BOX_TIMEOUT && kind != ERROR_BOX_INTERNAL && kind != ERROR_BOX_FILE) return;
    const std::string reason = std::strerror(errno);  // before drawing can change errno
    if (kind == ERROR_BOX_TIMEOUT)
        error_box_show({"ERROR: CAT system TIMEOUT"});
    else if (kind == ERROR_BOX_INTERNAL)
        error_box_show({"ERROR: INTERNAL CAT system"});
    else
        error_box_file(name, reason.c_str());
}

// An empty name is left out, since print_centered stops at the first empty text and would lose the
// reason too.
void error_box_file(const char* name, const char* reason) {
    if (name != nullptr && *name != '\0')
        error_box_show({name, ":", reason});
    else
        error_box_show({":", reason});
}

void error_box_text(const char* text) {
    error_box_show({text});
}

void return_to_menu() {
    if (menu_return_armed) throw MenuReturn{};
}
