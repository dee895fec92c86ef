/*
 * Supplies the menus and texts of a two-VFO status panel and builds the three panels from one
 * layout. The menus are indexed by numbers in the shared frame state, so the order of their items
 * carries meaning.
 */
#include "modelkit/two_vfo_frames.h"

namespace {

// The index is the VFO number plus 2 in memory mode: VFO-B in memory mode gives 1 + 2 = 3, shown
// as "b".
const char* const SELECTOR_ITEMS[] = {"A", "B", "a", "b", nullptr};
// In the order of the radio's coverage(): 0 is Ham, 1 is Gen.
const char* const COVERAGE_ITEMS[] = {"Ham", "Gen", nullptr};
const char* const SPLIT_ITEMS[] = {"Off", "On", nullptr};
const MenuItems SELECTOR_MENU{SELECTOR_ITEMS};
const MenuItems COVERAGE_MENU{COVERAGE_ITEMS};
const MenuItems SPLIT_MENU{SPLIT_ITEMS};

}  // namespace

const StatusPanelTexts TWO_VFO_STATUS_TEXTS = {.vfo_labels = {"VFO-A", "VFO-B"},
                                               .vfo_label_column = 2,
                                               .selector = &SELECTOR_MENU,
                                               .setting_label = "Cov",
                                               .setting = &COVERAGE_MENU,
                                               .setting_value = &status_frame_state.coverage_index,
                                               .split = &SPLIT_MENU};

// channel_labels must hold at least as many texts as channels says.
TwoVfoScreens::TwoVfoScreens(const RowLayout& layout, const char* const* channel_labels,
                             int channels)
    : status(layout, TWO_VFO_STATUS_TEXTS), memory(layout, channel_labels, channels), exmem(layout) {}
