/*
 * Replays a queue of keys, idle times and poll counts, which wait_key and key_waiting consume from
 * the front. Time is a counter moved by scripted waits and by sleeps, and local time is derived
 * from it.
 */
#include "platform/headless.h"

HeadlessConsole::HeadlessConsole() {
    std::tm t{};
    t.tm_year = 89;
    t.tm_mon = 3;
    t.tm_mday = 23;
    t.tm_hour = 17;
    t.tm_min = 27;
    t.tm_sec = 5;
    set_local_time(t);
}

KeyCode HeadlessConsole::wait_key(int timeout_ms) {
    // The largest budget stands for no limit, since no scripted wait can exceed it.
    int64_t budget = timeout_ms < 0 ? INT64_MAX : timeout_ms;
    while (!script_.empty()) {
        Step& s = script_.front();
        if (s.key != KEY_NONE) {
            KeyCode k = s.key;
            script_.pop_front();
            return k;
        }
        if (s.polls > 0) {
            script_.pop_front();
            continue;
        }
        if (s.ms > budget) {
            // A longer wait is split: 500 ms against a timeout of 200 leaves 300 for the next
            // call. A wait equal to the budget is used up, and a key right behind it is still
            // returned.
            s.ms -= static_cast<int>(budget);
            now_ += budget;
            return KEY_NONE;
        }
        budget -= s.ms;
        now_ += s.ms;
        script_.pop_front();
    }
    // Thrown even with a finite timeout once the script is empty, so a loop waiting for keys
    // cannot run forever.
    throw HeadlessKeysExhausted();
}

bool HeadlessConsole::key_waiting() {
    if (!script_.empty() && script_.front().polls > 0) {
        if (--script_.front().polls == 0) script_.pop_front();
        return false;
    }
    // A scripted wait at the front answers no and stays; wait_key is what consumes it.
    return !script_.empty() && script_.front().key != KEY_NONE;
}

void HeadlessConsole::push_keys(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) push_key(k);
}

void HeadlessConsole::push_text(std::string_view text) {
    for (char c : text) push_key(static_cast<uint8_t>(c));
}

size_t HeadlessConsole::keys_left() const {
    size_t n = 0;
    for (const Step& s : script_) n += s.key != KEY_NONE;
    return n;
}

std::tm HeadlessConsole::local_time() {
    // Whole seconds since the base: 2500 ms adds 2.
    std::time_t t = wall_base_ + (now_ - wall_base_ms_) / 1000;
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

void HeadlessConsole::set_local_time(const std::tm& t) {
    // timegm may normalize its argument, so it gets a copy.
    std::tm copy = t;
    wall_base_ = timegm(&copy);
    wall_base_ms_ = now_;
}
