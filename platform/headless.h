// A console without a terminal: keys come from a script, time is a counter the
// script advances, and the screen is read back through the screen accessors.
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "platform/console.h"

struct HeadlessKeysExhausted : std::runtime_error {
    HeadlessKeysExhausted() : std::runtime_error("headless console: key script exhausted") {}
};

class HeadlessConsole : public Console {
public:
    HeadlessConsole();
    void present() override { ++presents_; }
    KeyCode wait_key(int timeout_ms) override;
    bool key_waiting() override;
    int64_t now_ms() override { return now_; }
    std::tm local_time() override;
    void sleep_ms(int ms) override { now_ += ms < 0 ? 0 : ms; }

    void push_key(KeyCode k) { script_.push_back({k, 0}); }
    void push_keys(std::initializer_list<KeyCode> keys);
    void push_text(std::string_view text);  // one key per character
    void push_wait(int ms) { script_.push_back({KEY_NONE, ms}); }  // idle time before the next key
    // n checks for a waiting key answer no before the script goes on (work between the checks
    // takes its own time); a wait for a key passes them at once.
    void push_polls(int n) { script_.push_back({KEY_NONE, 0, n}); }
    void clear_script() { script_.clear(); }
    size_t keys_left() const;
    int presents() const { return presents_; }
    void set_local_time(const std::tm& t);  // wall time at the current instant

private:
    struct Step {
        KeyCode key;  // KEY_NONE: a wait of `ms`, or `polls` checks for a key
        int ms;
        int polls = 0;
    };
    std::deque<Step> script_;
    int64_t now_ = 0;
    int64_t wall_base_ms_ = 0;  // now_ at which wall_base_ holds
    std::time_t wall_base_ = 0;
    int presents_ = 0;
};
