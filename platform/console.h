// What the screen layer needs from its surroundings: a place to show the cells,
// a keyboard and a clock. The terminal console is the real one; the headless one
// lets tests script keys and time.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/keycodes.h"

class Console {
public:
    virtual ~Console() = default;
    // Shows what changed on the screen since the last call, and the cursor.
    virtual void present() = 0;
    // Waits up to timeout_ms (negative: without limit) for a key; KEY_NONE on timeout.
    virtual KeyCode wait_key(int timeout_ms) = 0;
    virtual bool key_waiting() = 0;
    virtual int64_t now_ms() = 0;  // monotonic
    virtual std::tm local_time() = 0;
    virtual void sleep_ms(int ms) = 0;
};

// The console in use; a headless one until a program installs its own.
Console& console();
void console_set(Console* c);  // nullptr: back to the built-in headless console
