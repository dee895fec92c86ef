#include "platform/key_decoder.h"

namespace {

constexpr uint8_t ESC = 0x1B;
constexpr size_t MAX_PARAM_BYTES = 16;

struct FinalKey {
    char final_byte;
    KeyCode plain, ctrl;  // ctrl: with a modifier parameter that has the Ctrl bit
};

// CSI and SS3 sequences ending in a letter: ESC [ A, ESC O A, ESC [ 1 ; 5 D ...
constexpr FinalKey LETTER_KEYS[] = {
    {'A', K_UP, K_UP},          {'B', K_DOWN, K_DOWN},     {'C', K_RIGHT, K_CTRL_RIGHT},
    {'D', K_LEFT, K_CTRL_LEFT}, {'H', K_HOME, K_HOME},     {'F', K_END, K_END},
    {'P', K_F1, K_F1},          {'Q', K_F1 + 1, K_F1 + 1}, {'R', K_F1 + 2, K_F1 + 2},
    {'S', K_F1 + 3, K_F1 + 3},
};

// The Linux console's function keys: ESC [ [ A .. ESC [ [ E.
constexpr FinalKey LINUX_KEYS[] = {
    {'A', K_F1, K_F1},         {'B', K_F1 + 1, K_F1 + 1}, {'C', K_F1 + 2, K_F1 + 2},
    {'D', K_F1 + 3, K_F1 + 3}, {'E', K_F1 + 4, K_F1 + 4},
};

struct TildeKey {
    int number;
    KeyCode key;
};

// ESC [ n ~
constexpr TildeKey TILDE_KEYS[] = {
    {1, K_HOME},    {2, K_INS},     {3, K_DEL},     {4, K_END},     {5, K_PGUP},    {6, K_PGDN},
    {7, K_HOME},    {8, K_END},     {11, K_F1},     {12, K_F1 + 1}, {13, K_F1 + 2}, {14, K_F1 + 3},
    {15, K_F1 + 4}, {17, K_F1 + 5}, {18, K_F1 + 6}, {19, K_F1 + 7}, {20, K_F1 + 8}, {21, K_F1 + 9},
};

struct Params {
    bool ok;
    int number;    // first parameter, 0 when absent
    int modifier;  // second parameter, 0 when absent
};

// Up to two decimal parameters separated by ';'; anything else (private markers,
// sub-parameters, more fields) is no key.
Params parse_params(const std::string& text) {
    Params p{true, 0, 0};
    int field = 0;
    for (char c : text) {
        if (c == ';') {
            if (++field > 1) return {false, 0, 0};
        } else if (c >= '0' && c <= '9') {
            int& v = field == 0 ? p.number : p.modifier;
            if (v < 1000) v = v * 10 + (c - '0');
        } else {
            return {false, 0, 0};
        }
    }
    return p;
}

template <size_t N>
KeyCode find_final(const FinalKey (&table)[N], uint8_t final_byte, bool ctrl) {
    for (const FinalKey& f : table)
        if (f.final_byte == final_byte) return ctrl ? f.ctrl : f.plain;
    return KEY_NONE;
}

KeyCode find_tilde(int number) {
    for (const TildeKey& t : TILDE_KEYS)
        if (t.number == number) return t.key;
    return KEY_NONE;
}

bool is_alnum(uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Continuation bytes that follow a UTF-8 lead byte; -1 for a byte that cannot lead.
int utf8_continuations(uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

}  // namespace

void KeyDecoder::feed(uint8_t byte, int64_t now_ms) {
    switch (state_) {
        case State::GROUND:
            ground(byte, now_ms);
            break;
        case State::ESC:
            escape(byte, now_ms);
            break;
        case State::CSI:
        case State::SS3:
        case State::LINUX_FN:
            sequence(byte, now_ms);
            break;
        case State::UTF8:
            if (byte >= 0x80 && byte <= 0xBF) {
                if (--utf8_left_ == 0) state_ = State::GROUND;
            } else {  // broken character: dropped, the byte starts afresh
                state_ = State::GROUND;
                ground(byte, now_ms);
            }
            break;
    }
}

void KeyDecoder::ground(uint8_t byte, int64_t now_ms) {
    if (byte == ESC) {
        start_escape(now_ms);
    } else if (byte == 0x7F || byte == 0x08) {
        emit(K_BACKSPACE);
    } else if (byte < 0x80) {
        emit(byte);  // 0x00 (Ctrl+Space) has no key code: emit drops it
    } else if (meta_alt_) {
        emit(key_alt(static_cast<char>(byte & 0x7F)));
    } else {
        int n = utf8_continuations(byte);
        if (n > 0) {
            utf8_left_ = n;
            state_ = State::UTF8;
        }
    }
}

void KeyDecoder::escape(uint8_t byte, int64_t now_ms) {
    if (byte == '[' || byte == 'O') {
        state_ = byte == '[' ? State::CSI : State::SS3;
        params_.clear();
        bad_ = false;
        deadline_ = now_ms + ESC_TIMEOUT_MS;
    } else if (byte == ESC) {  // Esc Esc: two Esc keys, the second may start a sequence
        emit(K_ESC);
        start_escape(now_ms);
    } else if (is_alnum(byte)) {
        emit(key_alt(static_cast<char>(byte)));
        state_ = State::GROUND;
    } else {
        emit(K_ESC);
        state_ = State::GROUND;
        ground(byte, now_ms);
    }
}

void KeyDecoder::sequence(uint8_t byte, int64_t now_ms) {
    deadline_ = now_ms + ESC_TIMEOUT_MS;
    if (byte >= 0x30 && byte <= 0x3F) {
        if (params_.size() < MAX_PARAM_BYTES)
            params_ += static_cast<char>(byte);
        else
            bad_ = true;
    } else if (byte >= 0x20 && byte <= 0x2F) {
        bad_ = true;  // intermediate bytes: no key sequence uses them
    } else if (byte >= 0x40 && byte <= 0x7E) {
        finish(byte);
    } else if (byte == ESC) {
        start_escape(now_ms);  // the unfinished sequence is dropped
    } else {
        state_ = State::GROUND;
        ground(byte, now_ms);
    }
}

void KeyDecoder::finish(uint8_t final_byte) {
    State s = state_;
    state_ = State::GROUND;
    Params p = parse_params(params_);
    if (bad_ || !p.ok) return;
    if (s == State::CSI && final_byte == '[' && params_.empty()) {
        state_ = State::LINUX_FN;
        return;
    }
    bool ctrl = p.modifier >= 1 && ((p.modifier - 1) & 4);
    if (s == State::LINUX_FN)
        emit(params_.empty() ? find_final(LINUX_KEYS, final_byte, false) : KEY_NONE);
    else if (s == State::CSI && final_byte == '~')
        emit(find_tilde(p.number));
    else
        emit(find_final(LETTER_KEYS, final_byte, ctrl));
}

void KeyDecoder::start_escape(int64_t now_ms) {
    state_ = State::ESC;
    deadline_ = now_ms + ESC_TIMEOUT_MS;
}

void KeyDecoder::timeout(int64_t now_ms) {
    int64_t due = deadline();
    if (due < 0 || now_ms < due) return;
    if (state_ == State::ESC)
        emit(K_ESC);
    else if (state_ == State::SS3 && params_.empty())
        emit(key_alt('O'));  // ESC O alone was Alt+Shift+O
    state_ = State::GROUND;  // any other unfinished sequence is dropped
}

int64_t KeyDecoder::deadline() const {
    return state_ == State::GROUND || state_ == State::UTF8 ? -1 : deadline_;
}

KeyCode KeyDecoder::take() {
    if (keys_.empty()) return KEY_NONE;
    KeyCode k = keys_.front();
    keys_.pop_front();
    return k;
}

void KeyDecoder::emit(KeyCode k) {
    if (k != KEY_NONE) keys_.push_back(k);
}
