/*
 * Dispatches a menu item's stored command, plain taking precedence over with_argument.
 */
#include "shell/menu_command.h"

#include "panel/box.h"

void MenuCommand::run() const {
    if (plain)
        plain();
    else if (with_argument)
        with_argument(argument);
    else
        not_implemented_box();
}
