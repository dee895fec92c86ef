// Turns the bytes a terminal sends for key presses into PC key codes. Bytes are
// pushed in one at a time with the time they arrived; a lone Esc is only known
// to be Esc once ESC_TIMEOUT_MS passed without a following byte, which the owner
// reports through timeout() after waiting until deadline().
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/keycodes.h"

class KeyDecoder {
public:
    static constexpr int ESC_TIMEOUT_MS = 30;

    // meta_alt: bytes 0x80-0xFF are Alt plus the low 7 bits (8-bit meta input)
    // instead of UTF-8, whose characters have no PC key and are dropped.
    explicit KeyDecoder(bool meta_alt = false) : meta_alt_(meta_alt) {}

    void feed(uint8_t byte, int64_t now_ms);
    // Ends an unfinished sequence whose deadline has passed with no more input.
    void timeout(int64_t now_ms);
    // When timeout() should be called; -1 while nothing waits for time.
    int64_t deadline() const;

    bool ready() const { return !keys_.empty(); }
    KeyCode take();  // the oldest decoded key, KEY_NONE when there is none

private:
    enum class State { GROUND, ESC, CSI, SS3, LINUX_FN, UTF8 };

    void ground(uint8_t byte, int64_t now_ms);
    void escape(uint8_t byte, int64_t now_ms);
    void sequence(uint8_t byte, int64_t now_ms);
    void finish(uint8_t final_byte);
    void start_escape(int64_t now_ms);
    void emit(KeyCode k);

    bool meta_alt_;
    State state_ = State::GROUND;
    int64_t deadline_ = 0;
    std::string params_;  // parameter bytes of the sequence being read
    bool bad_ = false;    // the sequence has bytes no key uses
    int utf8_left_ = 0;   // continuation bytes still expected
    std::deque<KeyCode> keys_;
};
