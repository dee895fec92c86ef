// The FT-747GX's radio frames: the status, memory and ExMem panels.
#include "modelkit/two_vfo_frames.h"
#include "models/ft747/ft747_model.h"

namespace {

// The mask's # marks fall at indexes 2 and 6, where a text such as 07.310.00 has its dots. Its
// nine characters fill columns 9 to 17, leaving 18 free before the mode.
const RowLayout ROW_LAYOUT = {.freq_mask = "..#...#..",
                              .modes = &FT747_MODE_MENU,
                              .freq_column = 9,
                              .mode_column = 19,
                              .comment_column = 24};

}  // namespace

StatusPanel ft747_status_frame(ROW_LAYOUT, TWO_VFO_STATUS_TEXTS);
MemoryRowsPanel ft747_memory_rows(ROW_LAYOUT, CHANNEL_LABELS_0_TO_9, FT747_TABLE_CHANNELS);
ExMemRowPanel ft747_exmem_row(ROW_LAYOUT);
