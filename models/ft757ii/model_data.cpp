// The FT-757GX/II program's model: its texts and mode names, and the parts of the other files
// put together for the shared application.
#include "modelkit/caps_names.h"
#include "modelkit/shared_texts.h"
#include "modelkit/two_vfo_model.h"
#include "models/ft757ii/ft757ii_caps.h"
#include "models/ft757ii/ft757ii_driver.h"
#include "models/ft757ii/ft757ii_model.h"

namespace {

// Made from the capability table, so the names keep its order and a menu position is also the mode
// index.
constexpr CapsNames MODE_NAMES{FT757II_MODES};

// A named object with static storage, because the frame and memory models below take it as a
// template argument. It is given the address of the menu defined further down.
TwoVfoScreens screens(mode_row_layout(&FT757II_MODE_MENU), CHANNEL_LABELS_0_TO_9, TWO_VFO_TABLE_CHANNELS);

const ShellModel SHELL = {
    .program_name = "TORVAMK2",
    .splash = {"TORVA757II", "For Your Yaesu FT-757GX/II Transceiver", "Version 0.95",
               "Torva Radio Software"},
    .repeater_item = "Repeater Operation",
    .exmem_file_items = {"Load ExMem File", "Save ExMem File"},
    .update_items = FOUR_UPDATE_ITEMS,
};
const FrameModel FRAMES = two_vfo_frame_model<screens>(&FT757II_MODE_MENU);
const FileModel FILES = two_vfo_file_model("TORVAMK2/v0.95");
const ExMemModel EXMEMS = two_vfo_exmem_model<screens>();
const QuickLogModel QUICKLOG =
    quicklog_of(&FT757II_MODE_MENU, "        Logged with TORVAMK2 Version 0.95 from Torva Radio Software");

}  // namespace

// Outside the unnamed namespace because the header declares it extern for the model's other files.
const MenuItems FT757II_MODE_MENU{MODE_NAMES.items};

// The driver is bound by calling its accessor, which constructs it then if nothing has used it
// before.
const RadioModel FT757II_MODEL = {
    .shell = SHELL,
    .frames = FRAMES,
    .files = FILES,
    .exmems = EXMEMS,
    .quicklog = QUICKLOG,
    .driver = ft757ii_driver(),
    .caps = FT757II_CAPS,
};
