// The key decoder on any bytes as a terminal would send them: bit 0 of the first byte picks the
// 8-bit meta input, then pairs of a byte and the milliseconds until the next one (0 when
// missing). The owner takes the keys as they come and, in a quiet wait, ends a sequence at its
// deadline as a waiting console does. Every key must be one the keyboard has, a pending
// deadline must lie ahead, and after the last quiet wait the decoder must be idle: a letter
// then is that letter alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/key_decoder.h"

namespace {

constexpr KeyCode NAMED_KEYS[] = {K_HOME, K_UP,   K_PGUP, K_LEFT, K_RIGHT,     K_END,
                                  K_DOWN, K_PGDN, K_INS,  K_DEL,  K_CTRL_LEFT, K_CTRL_RIGHT};
constexpr uint8_t ASCII_LAST = 0x7F;
constexpr uint8_t PROBE = 'x';

void check(bool ok) {
    if (!ok) std::abort();
}

template <size_t N>
bool key_in(const KeyCode (&keys)[N], KeyCode key) {
    return std::find(keys, keys + N, key) != keys + N;
}

bool key_known(KeyCode key) {
    return (key > KEY_NONE && key <= ASCII_LAST) || (key >= K_F1 && key <= K_F10) ||
           key_in(NAMED_KEYS, key) || key_in(K_ALT_LETTER, key) || key_in(K_ALT_DIGIT, key);
}

void take_keys(KeyDecoder& decoder) {
    while (decoder.ready()) check(key_known(decoder.take()));
    check(decoder.take() == KEY_NONE);
}

// Nothing came until now: a deadline that has passed ends the sequence.
void wait_quiet(KeyDecoder& decoder, int64_t now) {
    const int64_t due = decoder.deadline();
    decoder.timeout(now);
    if (due >= 0 && now >= due) check(decoder.deadline() == -1);
    take_keys(decoder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    KeyDecoder decoder(data[0] & 1);
    int64_t now = 0;
    for (size_t i = 1; i < size; i += 2) {
        decoder.feed(data[i], now);
        take_keys(decoder);
        check(decoder.deadline() < 0 || decoder.deadline() > now);
        now += i + 1 < size ? data[i + 1] : 0;
        wait_quiet(decoder, now);
    }
    now = std::max(now, decoder.deadline());
    wait_quiet(decoder, now);
    check(decoder.deadline() == -1);
    decoder.feed(PROBE, now);
    check(decoder.take() == PROBE && !decoder.ready());
    return 0;
}
