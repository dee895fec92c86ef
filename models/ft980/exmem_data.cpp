// The FT-980's extended memories: the start entries.
#include "modelkit/start_values.h"
#include "models/ft980/ft980_model.h"

namespace {

constexpr int MODE_LSB = 0, MODE_AMW = 4;

}  // namespace

const ExMemEntry EXMEM_GREETING =
    row_of("07.310.00", MODE_AMW, "Extended memories give you 100-channel ability", COMMENT_LENGTH);
const ExMemEntry EXMEM_EMPTY_ENTRY = row_of("01.000.00", MODE_LSB, "~", COMMENT_LENGTH);
