// The state a panel in progress keeps in the interpreter's and the editor's globals: current
// packet, origin, field list and index, the edit buffer with its masks and position, the menu's
// saved selection, the highlight, and the screen's text window, cursor and attribute. Work done
// between two keys of a running panel (a client's change redrawn in the frames) runs inside a
// PanelStateScope, so the panel goes on as if nothing had run.
#pragma once

#include <memory>

class PanelStateScope {
public:
    PanelStateScope();
    ~PanelStateScope();
    PanelStateScope(const PanelStateScope&) = delete;
    PanelStateScope& operator=(const PanelStateScope&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};
