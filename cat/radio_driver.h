// The radio driver as the shared application sees it: what the frames, the update commands and
// scanning ask of a radio, whatever its model. Each model's driver implements it; where a radio
// has no such thing, the default says so. Results: RADIO_DONE, or RADIO_FAILED for an argument
// the radio cannot take (nothing is sent from there on) and, during start-up only, for a link
// failure: once the menu loop runs, the CAT engine's report of a failure does not come back.
#pragma once

#include <cstdint>
#include <cstring>

// A small integer naming a frequency record or a selection. The values belong to the model.
using SlotCode = int;

constexpr int RADIO_DONE = 0;
constexpr int RADIO_FAILED = -1;

// Room for the widest model's frequency text (10 characters) and its terminator.
constexpr int FREQ_TEXT_SIZE = 11;

// A frequency as text in the model's layout, terminated.
struct FreqText {
    char text[FREQ_TEXT_SIZE];
};

inline void freq_text_copy(char (&out)[FREQ_TEXT_SIZE], const FreqText& freq) {
    std::memcpy(out, freq.text, FREQ_TEXT_SIZE);
}

// The slot codes the shared application names by what they stand for.
struct SlotRoles {
    SlotCode memory_0;  // memory channel k is memory_0 + k
    SlotCode mem;       // the memory channel the radio is on
    SlotCode vfo;       // the VFO the radio uses
    SlotCode display;   // what the radio is tuned to: shown, stepped and logged
    // The clarifier's frequency; -1: the radio has none.
    SlotCode clarifier = -1;
};

class RadioDriver {
public:
    explicit RadioDriver(const SlotRoles& roles) : slots(roles) {}
    virtual ~RadioDriver() = default;
    RadioDriver(const RadioDriver&) = delete;
    RadioDriver& operator=(const RadioDriver&) = delete;

    const SlotRoles slots;

    // Installs the model's link settings into the CAT engine; once, before any command.
    virtual void link_init() = 0;
    // The first command of start-up, the CAT switched on by default; a failure means the
    // program runs offline.
    virtual int start() { return cat_switch(1); }
    // The radio's CAT switched on (op 1), off (0) or toggled (2); a radio without one has none to
    // switch.
    virtual int cat_switch(int) { return RADIO_DONE; }
    // Whether the last status shows the radio's CAT on; true where there is none to switch.
    virtual bool cat_on() { return true; }
    // The whole status into the image; a radio that gives no status reads none.
    virtual int read_status() { return RADIO_DONE; }
    // Around work on the radio (Step-Tune, a scan, the update commands and every push write).
    virtual void hook_before_write() {}
    virtual void hook_after_write() {}
    // Where hook_after_write puts the radio back (the CAT off), the one block (opcode first) that
    // does it unanswered: sent should the program end in the middle of work. nullptr: none.
    virtual const uint8_t* hook_after_write_block() { return nullptr; }
    // Whether hook_before_write, starting a command series, reads the whole status: a read of
    // the radio then needs nothing more.
    virtual bool hook_reads_status() { return false; }
    // Before "Image -> Radio Update": a radio known only by the record its driver keeps forgets
    // the frequencies in it, so that every row is written again.
    virtual void forget_frequencies() {}

    // What the image holds; no radio traffic.
    virtual FreqText freq_text(SlotCode slot) = 0;
    virtual int mode(SlotCode slot) = 0;
    virtual int tone(SlotCode) { return 0; }
    virtual char channel_char() = 0;    // the current channel as the frames show it
    virtual SlotCode vfo_or_mem() = 0;  // slots.vfo or slots.mem: how the radio works now
    virtual SlotCode current_memory() = 0;
    // The VFO in use, 0 the first (the first band row of the frames) or 1 the second; -1 when
    // the image names none.
    virtual int current_vfo() { return 0; }
    virtual bool split_on() { return false; }
    virtual bool clarifier_on() { return false; }
    virtual int coverage() { return 0; }  // 0 Ham, 1 Gen

    virtual int select(SlotCode slot) = 0;
    virtual int select_memory(SlotCode slot) = 0;
    virtual int set_freq_text(const char* text) = 0;
    // The option modules fitted, as the bits its capabilities name them; none by default.
    virtual unsigned fitted_modules() { return 0; }
    // Whether the radio can be tuned to the text's frequency: a receive span of its
    // capabilities that is fitted holds it. No radio traffic.
    virtual bool freq_tunable(const char* text);
    virtual int set_freq_mode(const char* text, int mode) = 0;
    // The frequency, mode and tone of a whole row; a radio without tones takes the first two.
    virtual int set_freq_mode_tone(const char* text, int mode, int) {
        return set_freq_mode(text, mode);
    }
    // One step up (down 0) or down of the tune step text, or to the next channel.
    virtual int step_tune(int down, const char* step_text) = 0;
    // Split and clarifier off (op 0), on (1) or toggled (2). A switch the radio does not take in
    // memory mode stays as it is there, and that counts as done.
    virtual int set_split(int) { return RADIO_FAILED; }
    virtual int set_clarifier(int) { return RADIO_FAILED; }
    // Whether the program sets the coverage, and whether that command goes inside a command
    // series (after hook_before_write).
    virtual bool coverage_settable() { return false; }
    virtual bool coverage_in_series() { return false; }
    virtual int set_coverage(int) { return RADIO_FAILED; }  // 0 Ham, 1 Gen
};

// The driver of the model the program runs, installed at start-up.
RadioDriver& radio_driver();
void radio_driver_install(RadioDriver& driver);
