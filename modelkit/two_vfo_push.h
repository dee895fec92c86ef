// The push of a two-VFO radio: memory channels, the two VFOs, then the settings in the order
// VFO selector, split and clarifier off in memory mode, channel, VFO or memory mode, coverage,
// split, clarifier, clarifier frequency. Split and clarifier go only where the radio takes them
// (VFO mode); one it cannot take is refused, so the frames show the radio's own value afterwards.
#pragma once

#include <string>

#include "modelkit/record_compare.h"
#include "modelkit/two_vfo.h"
#include "radio/frame_state.h"
#include "radio/model.h"
#include "radio/push.h"

namespace two_vfo_push_detail {

inline constexpr const char* VFO_ROW_NAMES[] = {"VFO-A", "VFO-B"};

// Operations give -1 for what the radio cannot take; a link failure does not come back.
inline int done(int result) {
    return result == -1 ? RADIO_FAILED : RADIO_DONE;
}

}  // namespace two_vfo_push_detail

template <const TwoVfoRadio& R>
struct TwoVfoPush {
    static bool in_vfo_mode() { return R.vfo_or_mem() == R.vfo; }
    static bool want_memory_mode() { return status_frame_state.band_indicator >= 2; }

    // The table row of the channel the frame names where it names one of the table; a radio on
    // a channel the table does not hold goes to the table's channel of the same last digit.
    static int wanted_channel() {
        const int row = status_frame_state.memory_digit[0] - '0' - frame_model().first_channel;
        const int rows = frame_model().memory_count;
        if (row >= 0 && row < rows) return row;
        return (R.current_memory() - R.memory_0) % rows;
    }

    static constexpr PushStep MEMORY{
        [](int k) { return "CH " + std::to_string(k); },
        [](int k) { return slot_record_differs(R.memory_0 + k, memory_table[k]); },
        [](int k) {
            R.hook_before_write();
            R.set_clarifier(0);
            if (R.select_memory(R.memory_0 + k) == -1) return RADIO_FAILED;
            return two_vfo_push_detail::done(
                R.set_row(memory_table[k].freq, memory_table[k].mode, memory_table[k].tone));
        },
        nullptr,
    };

    // The clarifier goes off first: while it is on the radio would stay on the other VFO.
    static constexpr PushStep VFO{
        [](int v) { return std::string(two_vfo_push_detail::VFO_ROW_NAMES[v]); },
        [](int v) { return slot_record_differs(v, status_frame_state.band_rows[v]); },
        [](int v) {
            const ExMemEntry& row = status_frame_state.band_rows[v];
            R.hook_before_write();
            R.set_clarifier(0);
            if (R.select(v) == -1) return RADIO_FAILED;
            return two_vfo_push_detail::done(R.set_row(row.freq, row.mode, row.tone));
        },
        nullptr,
    };

    static constexpr PushStep SELECTOR{
        [](int) -> std::string { return "VFO"; },
        [](int) { return R.current_vfo() != (status_frame_state.band_indicator & 1); },
        [](int) {
            R.hook_before_write();
            return two_vfo_push_detail::done(R.select(status_frame_state.band_indicator & 1));
        },
        nullptr,
    };

    static constexpr PushStep MEMORY_MODE{
        [](int) -> std::string { return "split and clarifier off"; },
        [](int) { return !in_vfo_mode() && (R.split_on() || R.clarifier_on()); },
        [](int) {
            if (R.split_on() && R.set_split(0) == -1) return RADIO_FAILED;
            if (R.clarifier_on() && R.set_clarifier(0) == -1) return RADIO_FAILED;
            return RADIO_DONE;
        },
        nullptr,
    };

    static constexpr PushStep CHANNEL{
        [](int) -> std::string { return "channel"; },
        [](int) { return R.current_memory() - R.memory_0 != wanted_channel(); },
        [](int) {
            R.hook_before_write();
            return two_vfo_push_detail::done(R.select_memory(R.memory_0 + wanted_channel()));
        },
        nullptr,
    };

    static constexpr PushStep VFO_OR_MEM{
        [](int) -> std::string { return "VFO/MEM"; },
        [](int) { return want_memory_mode() == in_vfo_mode(); },
        [](int) {
            R.hook_before_write();
            return two_vfo_push_detail::done(R.select(want_memory_mode() ? R.mem : R.vfo));
        },
        nullptr,
    };

    static constexpr PushStep COVERAGE{
        [](int) -> std::string { return "coverage"; },
        [](int) { return R.set_coverage && R.coverage() != status_frame_state.coverage_index; },
        [](int) {
            if (R.coverage_in_series) R.hook_before_write();
            return two_vfo_push_detail::done(R.set_coverage(status_frame_state.coverage_index));
        },
        nullptr,
    };

    static constexpr PushStep SPLIT{
        [](int) -> std::string { return "split"; },
        [](int) { return R.split_on() != status_frame_state.split_index; },
        [](int) {
            R.hook_before_write();
            if (!in_vfo_mode()) return RADIO_FAILED;
            return two_vfo_push_detail::done(R.set_split(status_frame_state.split_index));
        },
        nullptr,
    };

    static constexpr PushStep CLARIFIER{
        [](int) -> std::string { return "clarifier"; },
        [](int) { return R.clarifier_on() != status_frame_state.clarifier_state; },
        [](int) {
            R.hook_before_write();
            if (!in_vfo_mode()) return RADIO_FAILED;
            return two_vfo_push_detail::done(R.set_clarifier(status_frame_state.clarifier_state));
        },
        nullptr,
    };

    static constexpr PushStep CLARIFIER_FREQ{
        [](int) -> std::string { return "clarifier frequency"; },
        [](int) {
            return R.clarifier_on() &&
                   slot_freq_differs(R.clarifier, status_frame_state.clarifier_freq);
        },
        [](int) { return two_vfo_push_detail::done(R.set_freq_text(status_frame_state.clarifier_freq)); },
        nullptr,
    };

    static constexpr const PushStep* SETTINGS[] = {&SELECTOR, &MEMORY_MODE, &CHANNEL,
                                                   &VFO_OR_MEM, &COVERAGE, &SPLIT,
                                                   &CLARIFIER, &CLARIFIER_FREQ};

    static constexpr PushModel MODEL{
        .memory = &MEMORY,
        .vfo = &VFO,
        .vfo_rows = 2,
        .settings = SETTINGS,
    };
};
