/*
 * Counts live AtMenus objects, so nested scopes work; zero means busy.
 */
#include "shell/at_menus.h"

namespace {
int depth = 0;
}  // namespace

AtMenus::AtMenus() {
    ++depth;
}

AtMenus::~AtMenus() {
    --depth;
}

bool operator_at_menus() {
    return depth > 0;
}
