/*
 * Keeps the installed radio's capabilities for the whole program, and answers questions about
 * modes and frequency spans from whatever capabilities the caller passes in.
 */
#include "caps/radio_caps.h"

#include "platform/installed.h"

namespace {

constinit Installed<const RadioCaps> installed_caps("radio capabilities");

}  // namespace

const RadioCaps& radio_caps() {
    return installed_caps.get();
}

void radio_caps_install(const RadioCaps& caps) {
    installed_caps.install(caps);
}

const ModeCaps* caps_mode_named(const RadioCaps& caps, std::string_view name) {
    for (const ModeCaps& mode : caps.modes)
        if (name == mode.name) return &mode;
    return nullptr;
}

const ModeCaps* caps_mode_at(const RadioCaps& caps, int index) {
    if (index < 0 || index >= static_cast<int>(caps.modes.size())) return nullptr;
    return &caps.modes[static_cast<size_t>(index)];
}

// A span with module 0 needs no module; otherwise one shared bit is enough.
bool caps_span_fitted(const FreqSpan& span, unsigned fitted_modules) {
    return span.module == 0 || (span.module & fitted_modules) != 0;
}

// The low end belongs to a span, the high end does not, so adjoining spans never both hold a
// frequency.
bool caps_spans_hold(std::span<const FreqSpan> spans, int64_t hz, unsigned fitted_modules) {
    for (const FreqSpan& span : spans)
        if (caps_span_fitted(span, fitted_modules) && hz >= span.low_hz && hz < span.high_hz)
            return true;
    return false;
}
