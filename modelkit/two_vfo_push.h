// The push of a two-VFO radio: memory channels, the two VFOs, then the settings in the order
// VFO selector, split and clarifier off in memory mode, channel, VFO or memory mode, coverage,
// split, clarifier, clarifier frequency. Split and clarifier go only where the radio takes them
// (VFO mode); one it cannot take is refused, so the frames show the radio's own value afterwards.
// The VFO rows are the driver's slots 0 (VFO-A) and 1 (VFO-B).
#pragma once

#include <string>

#include "modelkit/record_compare.h"
#include "radio/frame_state.h"
#include "radio/model.h"
#include "radio/push.h"

namespace two_vfo_push_detail {

inline constexpr const char* VFO_ROW_NAMES[] = {"VFO-A", "VFO-B"};

}  // namespace two_vfo_push_detail

// The steps, over the installed driver.
struct TwoVfoPush {
    static bool in_vfo_mode() {
        RadioDriver& radio = radio_driver();
        return radio.vfo_or_mem() == radio.slots.vfo;
    }
    static bool want_memory_mode() { return status_frame_state.band_indicator >= 2; }

    // The table row of the channel the frame names where it names one of the table; a radio on
    // a channel the table does not hold goes to the table's channel of the same last digit.
    static int wanted_channel() {
        const int row = status_frame_state.memory_digit[0] - '0' - frame_model().first_channel;
        const int rows = frame_model().memory_count;
        if (row >= 0 && row < rows) return row;
        RadioDriver& radio = radio_driver();
        return (radio.current_memory() - radio.slots.memory_0) % rows;
    }

    static constexpr PushStep MEMORY{
        [](int k) { return "CH " + std::to_string(k); },
        [](int k) {
            return slot_record_differs(radio_driver().slots.memory_0 + k, memory_table[k]);
        },
        [](int k) {
            RadioDriver& radio = radio_driver();
            const ExMemEntry& row = memory_table[k];
            radio.hook_before_write();
            radio.set_clarifier(0);
            if (radio.select_memory(radio.slots.memory_0 + k) == RADIO_FAILED) return RADIO_FAILED;
            return radio.set_freq_mode_tone(row.freq, row.mode, row.tone);
        },
        nullptr,
    };

    // The clarifier goes off first: while it is on the radio would stay on the other VFO.
    static constexpr PushStep VFO{
        [](int v) { return std::string(two_vfo_push_detail::VFO_ROW_NAMES[v]); },
        [](int v) { return slot_record_differs(v, status_frame_state.band_rows[v]); },
        [](int v) {
            RadioDriver& radio = radio_driver();
            const ExMemEntry& row = status_frame_state.band_rows[v];
            radio.hook_before_write();
            radio.set_clarifier(0);
            if (radio.select(v) == RADIO_FAILED) return RADIO_FAILED;
            return radio.set_freq_mode_tone(row.freq, row.mode, row.tone);
        },
        nullptr,
    };

    static constexpr PushStep SELECTOR{
        [](int) -> std::string { return "VFO"; },
        [](int) { return radio_driver().current_vfo() != (status_frame_state.band_indicator & 1); },
        [](int) {
            RadioDriver& radio = radio_driver();
            radio.hook_before_write();
            return radio.select(status_frame_state.band_indicator & 1);
        },
        nullptr,
    };

    static constexpr PushStep MEMORY_MODE{
        [](int) -> std::string { return "split and clarifier off"; },
        [](int) {
            RadioDriver& radio = radio_driver();
            return !in_vfo_mode() && (radio.split_on() || radio.clarifier_on());
        },
        [](int) {
            RadioDriver& radio = radio_driver();
            if (radio.split_on() && radio.set_split(0) == RADIO_FAILED) return RADIO_FAILED;
            if (radio.clarifier_on() && radio.set_clarifier(0) == RADIO_FAILED) return RADIO_FAILED;
            return RADIO_DONE;
        },
        nullptr,
    };

    static constexpr PushStep CHANNEL{
        [](int) -> std::string { return "channel"; },
        [](int) {
            RadioDriver& radio = radio_driver();
            return radio.current_memory() - radio.slots.memory_0 != wanted_channel();
        },
        [](int) {
            RadioDriver& radio = radio_driver();
            radio.hook_before_write();
            return radio.select_memory(radio.slots.memory_0 + wanted_channel());
        },
        nullptr,
    };

    static constexpr PushStep VFO_OR_MEM{
        [](int) -> std::string { return "VFO/MEM"; },
        [](int) { return want_memory_mode() == in_vfo_mode(); },
        [](int) {
            RadioDriver& radio = radio_driver();
            radio.hook_before_write();
            return radio.select(want_memory_mode() ? radio.slots.mem : radio.slots.vfo);
        },
        nullptr,
    };

    static constexpr PushStep COVERAGE{
        [](int) -> std::string { return "coverage"; },
        [](int) {
            RadioDriver& radio = radio_driver();
            return radio.coverage_settable() &&
                   radio.coverage() != status_frame_state.coverage_index;
        },
        [](int) {
            RadioDriver& radio = radio_driver();
            if (radio.coverage_in_series()) radio.hook_before_write();
            return radio.set_coverage(status_frame_state.coverage_index);
        },
        nullptr,
    };

    static constexpr PushStep SPLIT{
        [](int) -> std::string { return "split"; },
        [](int) { return radio_driver().split_on() != status_frame_state.split_index; },
        [](int) {
            RadioDriver& radio = radio_driver();
            radio.hook_before_write();
            if (!in_vfo_mode()) return RADIO_FAILED;
            return radio.set_split(status_frame_state.split_index);
        },
        nullptr,
    };

    static constexpr PushStep CLARIFIER{
        [](int) -> std::string { return "clarifier"; },
        [](int) { return radio_driver().clarifier_on() != status_frame_state.clarifier_state; },
        [](int) {
            RadioDriver& radio = radio_driver();
            radio.hook_before_write();
            if (!in_vfo_mode()) return RADIO_FAILED;
            return radio.set_clarifier(status_frame_state.clarifier_state);
        },
        nullptr,
    };

    static constexpr PushStep CLARIFIER_FREQ{
        [](int) -> std::string { return "clarifier frequency"; },
        [](int) {
            RadioDriver& radio = radio_driver();
            return radio.clarifier_on() &&
                   slot_freq_differs(radio.slots.clarifier, status_frame_state.clarifier_freq);
        },
        [](int) { return radio_driver().set_freq_text(status_frame_state.clarifier_freq); },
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
