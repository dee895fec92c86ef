// The FT-747GX program's model: its texts and mode names, and the parts of the other files put
// together for the shared application.
#include "modelkit/caps_names.h"
#include "modelkit/shared_texts.h"
#include "modelkit/two_vfo_model.h"
#include "models/ft747/ft747_caps.h"
#include "models/ft747/ft747_driver.h"
#include "models/ft747/ft747_model.h"

namespace {

constexpr CapsNames MODE_NAMES{FT747_MODES};

TwoVfoScreens screens(mode_row_layout(&FT747_MODE_MENU), CHANNEL_LABELS_0_TO_9, TWO_VFO_TABLE_CHANNELS);

const ShellModel SHELL = {
    .program_name = "TORVA747",
    .splash = {"TORVA747", "For Your Yaesu FT-747GX Transceiver", "Version 0.95",
               "Torva Radio Software"},
    .repeater_item = "Repeater Operation",
    .exmem_file_items = {"Load ExMems File", "Save ExMems File"},
    .update_items = FOUR_UPDATE_ITEMS,
};
// A refresh of the Memory Channel frame leaves the QuickLog frame where it holds the area.
constexpr FrameModel frame_model_of() {
    FrameModel frames = two_vfo_frame_model<screens>(&FT747_MODE_MENU);
    frames.memory_frame_yields = true;
    return frames;
}
const FrameModel FRAMES = frame_model_of();
const FileModel FILES = two_vfo_file_model("TORVA747/v0.95");
const ExMemModel EXMEMS = two_vfo_exmem_model<screens>();
const QuickLogModel QUICKLOG =
    quicklog_of(&FT747_MODE_MENU, "        Logged with TORVA747 Version 0.95 from Torva Radio Software");

}  // namespace

const MenuItems FT747_MODE_MENU{MODE_NAMES.items};

const RadioModel FT747_MODEL = {
    .shell = SHELL,
    .frames = FRAMES,
    .files = FILES,
    .exmems = EXMEMS,
    .quicklog = QUICKLOG,
    .driver = ft747_driver(),
    .caps = FT747_CAPS,
};
