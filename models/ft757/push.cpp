// The FT-757GX's push: the two-VFO push, with rows whose frequency has not gone out yet counted
// as differing whatever the record guesses, so that the first update writes every row. A row
// the radio cannot tune is not sent at all but counts among the writes, so that the push names
// it as not taken and the frames show the record's frequency again.
#include <string>

#include "cat/radio_driver.h"
#include "modelkit/two_vfo_push.h"
#include "models/ft757/ft757_model.h"
#include "models/ft757/ft757_record.h"

namespace {

using Base = TwoVfoPush;

int write_if_tunable(const char* freq, int (*write)(int), int arg) {
    return ft757_driver().freq_tunable(freq) ? write(arg) : RADIO_DONE;
}

constexpr PushStep MEMORY{
    [](int k) { return "CH " + std::to_string(k + 1); },  // the frames number them from 1
    [](int k) { return !ft757_freq_sent(FT757_SLOT_MEMORY_1 + k) || Base::MEMORY.differs(k); },
    [](int k) { return write_if_tunable(memory_table[k].freq, Base::MEMORY.write, k); },
    nullptr,
};

constexpr PushStep VFO{
    Base::VFO.name,
    [](int v) { return !ft757_freq_sent(v) || Base::VFO.differs(v); },
    [](int v) {
        return write_if_tunable(status_frame_state.band_rows[v].freq, Base::VFO.write, v);
    },
    nullptr,
};

}  // namespace

const PushModel FT757_PUSH{
    .memory = &MEMORY,
    .vfo = &VFO,
    .vfo_rows = 2,
    .settings = Base::SETTINGS,
};
