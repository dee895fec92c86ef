// Where the operator stands: while at the menus (the menu bar, or a pull-down of the menu tree
// between two commands) nothing the operator started is under way, so a client's change may use
// the radio and show in the frames beneath the pull-downs.
#pragma once

class AtMenus {
public:
    AtMenus();
    ~AtMenus();
    AtMenus(const AtMenus&) = delete;
    AtMenus& operator=(const AtMenus&) = delete;
};

bool operator_at_menus();
