// What a radio can do, as constant data its model declares once: its modes in every vocabulary
// the programs speak, the frequencies it receives and transmits, its tuning steps and tones. The
// listener, the log export, the memory list exchange and the range checks read it; none of
// them knows a radio of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct ModeCaps {
    const char* name;          // on screen, in the files and in the session log
    const char* rig_mode;      // the rig-control protocol's mode
    int passband_hz;           // and the passband this mode stands for
    const char* adif_mode;     // ADIF MODE
    const char* adif_submode;  // ADIF SUBMODE, "" for none
    const char* csv_mode;      // as memory-programming tools name it in their CSV files
};

// A tone the radio's rows carry (CTCSS): its name on screen and to the radio, and its frequency.
struct ToneCaps {
    const char* name;
    int tenths_hz;
};

// Frequencies from low_hz (included) to high_hz (excluded). A span with a module is there only
// where the radio has that option fitted (a bit the driver reports); 0 for always.
struct FreqSpan {
    int64_t low_hz;
    int64_t high_hz;
    unsigned module = 0;
};

struct RadioCaps {
    std::span<const ModeCaps> modes;  // by the model's mode index
    // Whether the radio takes and tells its mode over the link; the modes then still name
    // what the files and the log hold.
    bool mode_by_link;
    std::span<const FreqSpan> rx;  // HF first
    std::span<const FreqSpan> tx;
    std::span<const int> steps_hz;         // the tuning steps it can take
    std::span<const ToneCaps> tones = {};  // by the model's tone index; none where rows carry none
};

const RadioCaps& radio_caps();
void radio_caps_install(const RadioCaps& caps);

// The mode of that name among the radio's modes; nullptr for none.
const ModeCaps* caps_mode_named(const RadioCaps& caps, std::string_view name);
// The mode of that index; nullptr outside the list.
const ModeCaps* caps_mode_at(const RadioCaps& caps, int index);
// Whether the frequency lies in one of the spans whose module is fitted.
bool caps_spans_hold(std::span<const FreqSpan> spans, int64_t hz, unsigned fitted_modules);
bool caps_span_fitted(const FreqSpan& span, unsigned fitted_modules);
