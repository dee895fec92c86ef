#include "radio/push.h"

#include <vector>

#include "cat/cat_engine.h"
#include "cat/radio_driver.h"
#include "cat/radio_job.h"
#include "frames/frames.h"
#include "panel/progress_row.h"
#include "platform/restore.h"
#include "radio/frame_state.h"
#include "radio/model.h"
#include "radio/radio_report.h"
#include "radio/status_frame.h"

namespace {

struct Written {
    const PushStep* step;
    int arg;
};

// One push: what it wrote, and its progress on the bottom row.
class Push {
public:
    explicit Push(const PushModel& model) : model_(model) {}

    void pass() {
        written_.clear();
        const int rows = frame_model().memory_count;
        int count = 0;
        for (int k = 0; k < rows; ++k) count += model_.memory->differs(k);
        for (int k = 0, n = 0; k < rows; ++k)
            if (model_.memory->differs(k)) write(*model_.memory, k, ++n, count);
        for (int b = 0; b < model_.vfo_rows; ++b)
            if (model_.vfo->differs(b)) write(*model_.vfo, b);
        for (const PushStep* step : model_.settings) {
            if (!step->differs(0)) continue;
            progress_.show("Writing the settings");
            write_step(*step, 0);
        }
    }

    // Where a write was not kept, the whole status tells why: a radio whose CAT is off has it
    // switched on and is written again. The names of the writes still not kept, joined by
    // commas.
    std::string check() {
        if (cat_link_active != 1 || not_kept().empty()) return "";
        RadioDriver& radio = radio_driver();
        progress_.show("Reading the radio");
        radio.read_status();
        if (!radio.cat_on()) {
            progress_.show("Switching the radio's CAT on");
            radio.cat_switch(1);
            pass();
        }
        return not_kept();
    }

private:
    void write(const PushStep& step, int arg, int n, int count) {
        progress_.show("Writing %s (%d of %d)", step.name(arg).c_str(), n, count);
        write_step(step, arg);
    }
    void write(const PushStep& step, int arg) {
        progress_.show("Writing %s", step.name(arg).c_str());
        write_step(step, arg);
    }
    // A termination asked meanwhile waits for the step's store sequence, which puts the radio
    // back where it was.
    void write_step(const PushStep& step, int arg) {
        ExitDeferral whole_step;
        if (step.write(arg) == RADIO_DONE) written_.push_back({&step, arg});
    }

    std::string not_kept() const {
        std::string names;
        for (const Written& w : written_) {
            if (w.step->kept ? w.step->kept(w.arg) : !w.step->differs(w.arg)) continue;
            names += (names.empty() ? "" : ", ") + w.step->name(w.arg);
        }
        return names;
    }

    const PushModel& model_;
    ProgressRow progress_;
    std::vector<Written> written_;
};

// The memory table entry of the radio's current channel, when the table has one.
ExMemEntry* current_table_entry() {
    RadioDriver& radio = radio_driver();
    const int channel = radio.current_memory() - radio.slots.memory_0;
    return channel >= 0 && channel < frame_model().memory_count ? &memory_table[channel] : nullptr;
}

}  // namespace

std::string radio_push_checked() {
    RadioJob job(false);  // the writes start a command series where they need one
    Push push(*frame_model().push);  // its progress row is put back before the redraw
    push.pass();
    return push.check();
}

void radio_push_shown(const std::string& refused) {
    refresh_from_image();
    redraw_frames();
    if (!refused.empty()) radio_report_not_taken(refused.c_str());
}

int radio_update_from_image() {
    radio_push_shown(radio_push_checked());
    return RADIO_DONE;
}

int radio_update_after_status_edit() {
    if (ExMemEntry* entry = current_table_entry()) *entry = status_frame_state.memory_row;
    return radio_update_from_image();
}

int radio_update_after_memory_edit() {
    if (const ExMemEntry* entry = current_table_entry()) status_frame_state.memory_row = *entry;
    return radio_update_from_image();
}
