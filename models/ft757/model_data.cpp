// The FT-757GX program's model: its texts, its screens without mode fields, its Update menu and
// the parts of the other files put together for the shared application.
#include <cstring>

#include "cat/cat_engine.h"
#include "modelkit/caps_names.h"
#include "modelkit/shared_texts.h"
#include "modelkit/two_vfo_model.h"
#include "models/ft757/ft757_caps.h"
#include "models/ft757/ft757_driver.h"
#include "models/ft757/ft757_model.h"
#include "models/ft757/ft757_record.h"
#include "radio/update_modes.h"

namespace {

constexpr int CHANNELS = 8;

const RowLayout ROW_LAYOUT = {.freq_mask = "..#...#..",
                              .modes = nullptr,
                              .freq_column = 9,
                              .mode_column = 0,
                              .comment_column = 20};
const char* const CHANNEL_LABELS[CHANNELS] = {"CH  1", "CH  2", "CH  3", "CH  4",
                                              "CH  5", "CH  6", "CH  7", "CH  8"};
TwoVfoScreens screens(ROW_LAYOUT, CHANNEL_LABELS, CHANNELS);

const char* const NO_MODES[] = {"   ", nullptr};
const MenuItems NO_MODE_MENU{NO_MODES};
constexpr CapsNames LOG_MODES{FT757_MODES};
const MenuItems LOG_MODE_MENU{LOG_MODES.items};

// The way back online as well: the port is tried again even when it could not be used before.
void ft757_image_to_radio_update() {
    cat_link_active = 1;
    image_to_radio_update();
}

const UpdateItem UPDATE_ITEMS[] = {
    {"Image -> Radio Update", ft757_image_to_radio_update},
    {"Automatic Update", automatic_update},
    {"Delayed Update", delayed_update},
};
const char* const NOTICE[] = {"Before using TORVA, make sure your",
                              "FT-757GX is set to VFO-A, Channel 1,",
                              "with SPLIT, CLARIFIER, and DLOCK off.", nullptr};
const ShellModel SHELL = {
    .program_name = "TORVA757",
    .splash = {"TORVA757", "For Your Yaesu FT-757GX Transceiver", "Version 0.95",
               "Torva Radio Software"},
    .repeater_item = "Repeater Operation",
    .exmem_file_items = {"Load ExMems File", "Save ExMems File"},
    .update_items = UPDATE_ITEMS,
    .startup_notice = NOTICE,
    .startup_notice_box = {16, 10, 61, 16},
    .startup_notice_first_row = 11,
};

// The start values, as the notice asks the radio to be: VFO-A in VFO mode, channel 1, split
// and clarifier off; the record's coverage. The record takes the rows' frequencies and the
// clarifier's as its guesses of those it has not sent.
void defaults_load() {
    mode_row_defaults_load(0, 1);
    StatusFrameState& s = status_frame_state;
    std::strcpy(s.memory_digit, "1");
    s.memory_index = 0;
    s.memory_row = memory_table[0];
    s.coverage_index = 1;
    ft757_guess_freq(s.clarifier_freq, FT757_SLOT_CLARIFIER);
    ft757_guess_freq(s.band_rows[0].freq, FT757_SLOT_VFO_A);
    ft757_guess_freq(s.band_rows[1].freq, FT757_SLOT_VFO_B);
    for (int n = 0; n < CHANNELS; ++n)
        ft757_guess_freq(memory_table[n].freq, FT757_SLOT_MEMORY_1 + n);
}

// The frames load from the record whether or not the link is active, but not at the start,
// when it holds only their own rows as guesses: the first update writes every row.
constexpr FrameModel frame_model_of() {
    FrameModel frames = two_vfo_frame_model<screens>(&NO_MODE_MENU);
    frames.memory_count = CHANNELS;
    frames.first_channel = 1;
    frames.comment_length = FT757_COMMENT_LENGTH;
    frames.loads_offline = true;
    frames.loads_at_start = false;
    frames.defaults_load = defaults_load;
    frames.push = &FT757_PUSH;
    return frames;
}
const FrameModel FRAMES = frame_model_of();

constexpr FileModel file_model_of() {
    FileModel files = two_vfo_file_model("TORVA757/v0.95");
    files.row_write = ft757_row_write;
    files.row_read = ft757_row_read;
    return files;
}
const FileModel FILES = file_model_of();

const ExMemEntry GREETING = row_of("07.310.00", 0, "Extended memories give you 100-channel ability",
                                   FT757_COMMENT_LENGTH);
const ExMemEntry EMPTY_ENTRY = row_of("01.000.00", 0, "~", FT757_COMMENT_LENGTH);
const ExMemModel EXMEMS = {
    .greeting = &GREETING, .empty_entry = &EMPTY_ENTRY, .panel = &screens.exmem.panel};

const QuickLogModel QUICKLOG = quicklog_of(
    &LOG_MODE_MENU, "        Logged with TORVA757 Version 0.95 from Torva Radio Software", false);

}  // namespace

const RadioModel FT757_MODEL = {
    .shell = SHELL,
    .frames = FRAMES,
    .files = FILES,
    .exmems = EXMEMS,
    .quicklog = QUICKLOG,
    .driver = ft757_driver(),
    .caps = FT757_CAPS,
};
