// The FT-767GX's push: memory channels and the two VFOs as on every two-VFO radio, then the
// settings in the order VFO selector, channel, VFO or memory mode, split, clarifier, clarifier
// frequency, coverage. Each write that sends switches the CAT on first. The radio keeps split and
// clarifier in memory mode and takes neither switch there, so no step turns them off for it.
#include <cstring>

#include "modelkit/record_compare.h"
#include "modelkit/two_vfo_push.h"
#include "models/ft767/ft767_driver.h"
#include "models/ft767/ft767_image.h"
#include "models/ft767/ft767_model.h"
#include "panel/convert.h"

namespace {

using Steps = TwoVfoPush;

const char* clarifier_typed() {
    return status_frame_state.clarifier_freq;
}

// Sent through the text conversion, which keeps no 10 Hz digit after three MHz digits: the radio
// holds what was sent, not all that was typed.
bool clarifier_freq_kept(int) {
    uint8_t sent[4];
    if (!freq_text_to_bcd(clarifier_typed(), sent)) return false;
    char sent_text[FREQ_TEXT_SIZE];
    ft767_bcd_to_freq10(sent, sent_text);
    return std::strcmp(sent_text, ft767_driver().freq_text(FT767_SLOT_CLARIFIER).text) == 0;
}

constexpr PushStep CLARIFIER_FREQ{
    [](int) -> std::string { return "clarifier frequency"; },
    [](int) {
        return ft767_driver().clarifier_on() &&
               slot_freq_differs(FT767_SLOT_CLARIFIER, clarifier_typed());
    },
    [](int) {
        uint8_t freq[4];
        if (!freq_text_to_bcd(clarifier_typed(), freq)) return RADIO_FAILED;
        Ft767Driver& radio = ft767_driver();
        radio.hook_before_write();
        return radio.set_freq_text(clarifier_typed());
    },
    clarifier_freq_kept,
};

constexpr const PushStep* SETTINGS[] = {&Steps::SELECTOR, &Steps::CHANNEL,   &Steps::VFO_OR_MEM,
                                        &Steps::SPLIT,    &Steps::CLARIFIER, &CLARIFIER_FREQ,
                                        &Steps::COVERAGE};

}  // namespace

const PushModel FT767_PUSH{
    .memory = &Steps::MEMORY,
    .vfo = &Steps::VFO,
    .vfo_rows = 2,
    .settings = SETTINGS,
};
