/*
 * Feeds raw terminal bytes to a KeyDecoder at made-up millisecond times and compares the key codes
 * that come out. One table of byte strings is run twice, through decode_together and decode_split,
 * so a result that depends on how the bytes arrive fails one of the two. The timing tests instead
 * call feed, timeout and deadline step by step, and the meta tests cover bytes with the high bit
 * set. Each test builds its own decoder, so no pending bytes carry over.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<KeyCode>;

// Taking removes the keys from the decoder, oldest first. An empty result is valid: it is what an
// unfinished sequence must give.
Keys drain(KeyDecoder& d) {
    Keys out;
    while (d.ready()) out.push_back(d.take());
    return out;
}

// All bytes at once, then the input falls quiet for longer than the Esc timeout.
Keys decode_together(const std::string& bytes, bool meta = false) {
    KeyDecoder d(meta);
    for (char c : bytes) d.feed(static_cast<uint8_t>(c), 0);
    // Without this call a trailing lone Esc would stay pending, since a later byte could still
    // turn it into Alt or a sequence.
    d.timeout(1000);
    return drain(d);
}

// One byte per feed, each a little later, the owner checking the deadline before
// each byte as a waiting console does.
Keys decode_split(const std::string& bytes) {
    KeyDecoder d;
    int64_t now = 0;
    for (char c : bytes) {
        // Half the timeout keeps each check short of the deadline set by the byte before. With a
        // timeout of 50, the first byte comes at 25 and sets the deadline to 75, and the next
        // check comes at 50.
        now += KeyDecoder::ESC_TIMEOUT_MS / 2;
        d.timeout(now);
        d.feed(static_cast<uint8_t>(c), now);
    }
    d.timeout(now + 1000);
    return drain(d);
}

struct Case {
    const char* name;
    std::string bytes;
    Keys keys;
};

// A C++ hex escape swallows the hex digits after it, so \x1b before a, 0 or 9 is split into
// adjacent literals. The row with a NUL byte passes its length, as the string would otherwise end
// there. In many rows a trailing x shows that decoding resumes at the right byte: dropping too
// little gives extra keys, dropping too much loses the x.
const Case CASES[] = {
    // What tmux 3.3 sends.
    {"tmux Esc", "\x1b", {K_ESC}},
    {"tmux Alt+a",
     "\x1b"
     "a",
     {key_alt('a')}},
    {"tmux Ctrl+Left", "\x1b[1;5D", {K_CTRL_LEFT}},
    {"tmux F1", "\x1bOP", {K_F1}},
    {"tmux F10", "\x1b[21~", {K_F10}},
    {"tmux Home", "\x1b[1~", {K_HOME}},
    {"tmux End", "\x1b[4~", {K_END}},
    {"tmux PgUp", "\x1b[5~", {K_PGUP}},
    {"tmux PgDn", "\x1b[6~", {K_PGDN}},
    {"tmux Ins", "\x1b[2~", {K_INS}},
    {"tmux Del", "\x1b[3~", {K_DEL}},
    {"tmux Backspace", "\x7f", {K_BACKSPACE}},
    {"tmux Enter", "\r", {K_ENTER}},
    {"tmux Ctrl+W", "\x17", {K_CTRL_W}},
    // Plain bytes.
    {"letters and digits", "aZ0~ ", {'a', 'Z', '0', '~', ' '}},
    {"Ctrl+H is Backspace", "\x08", {K_BACKSPACE}},
    {"Ctrl letters", "\x01\x03\x1a\x09", {1, K_CTRL_C, K_CTRL_Z, K_TAB}},
    {"Ctrl+Space has no code", std::string("\0x", 2), {'x'}},
    // CSI and SS3 cursor keys, both forms.
    {"CSI arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {K_UP, K_DOWN, K_RIGHT, K_LEFT}},
    {"SS3 arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {K_UP, K_DOWN, K_RIGHT, K_LEFT}},
    {"CSI Home End", "\x1b[H\x1b[F", {K_HOME, K_END}},
    {"SS3 Home End", "\x1bOH\x1bOF", {K_HOME, K_END}},
    {"SS3 F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {K_F1, K_F1 + 1, K_F1 + 2, K_F1 + 3}},
    {"CSI 7~ 8~", "\x1b[7~\x1b[8~", {K_HOME, K_END}},
    {"CSI F1-F5",
     "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
     {K_F1, K_F1 + 1, K_F1 + 2, K_F1 + 3, K_F1 + 4}},
    {"CSI F6-F10",
     "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {K_F1 + 5, K_F1 + 6, K_F1 + 7, K_F1 + 8, K_F10}},
    {"Linux console F1-F5",
     "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
     {K_F1, K_F1 + 1, K_F1 + 2, K_F1 + 3, K_F1 + 4}},
    // Modifiers: Ctrl on Left and Right, otherwise the plain key.
    {"Ctrl+Right", "\x1b[1;5C", {K_CTRL_RIGHT}},
    {"Ctrl+Shift+Left", "\x1b[1;6D", {K_CTRL_LEFT}},
    {"Shift+Left is Left", "\x1b[1;2D", {K_LEFT}},
    {"Alt+Right is Right", "\x1b[1;3C", {K_RIGHT}},
    {"Ctrl+Up is Up", "\x1b[1;5A", {K_UP}},
    {"Ctrl+Del is Del", "\x1b[3;5~", {K_DEL}},
    {"Ctrl+F1 is F1", "\x1b[1;5P", {K_F1}},
    // Alt: Esc and a letter or digit.
    {"Alt upper and lower", "\x1bx\x1bX", {key_alt('x'), key_alt('x')}},
    {"Alt digits",
     "\x1b"
     "0\x1b"
     "9",
     {K_ALT_DIGIT[0], K_ALT_DIGIT[9]}},
    {"Esc then punctuation", "\x1b.", {K_ESC, '.'}},
    {"Esc then Enter", "\x1b\r", {K_ESC, K_ENTER}},
    {"Esc O alone is Alt+O", "\x1bO", {key_alt('O')}},
    // Esc Esc is two Esc keys, and the second may start a sequence.
    {"Esc Esc", "\x1b\x1b", {K_ESC, K_ESC}},
    {"Esc Esc Esc", "\x1b\x1b\x1b", {K_ESC, K_ESC, K_ESC}},
    {"Esc then Up", "\x1b\x1b[A", {K_ESC, K_UP}},
    // Unknown or broken sequences vanish whole; what follows is intact.
    {"unknown tilde", "\x1b[99~x", {'x'}},
    {"F12 has no code", "\x1b[24~x", {'x'}},
    {"unknown final", "\x1b[Zx", {'x'}},
    {"device attributes", "\x1b[?1;2cx", {'x'}},
    {"mouse report", "\x1b[<0;10;5Mx", {'x'}},
    {"focus in", "\x1b[Ix", {'x'}},
    {"bracketed paste marks", "\x1b[200~ab\x1b[201~", {'a', 'b'}},
    {"intermediate byte", "\x1b[1$~x", {'x'}},
    {"three parameters", "\x1b[1;5;2Dx", {'x'}},
    {"overlong parameters", "\x1b[11111111111111111111~x", {'x'}},
    {"parameters after Linux prefix", "\x1b[[1Ax", {'x'}},
    {"cut by Esc", "\x1b[1;\x1b[A", {K_UP}},
    {"cut by a control byte", "\x1b[1\r", {K_ENTER}},
    {"unfinished at the end", "\x1b[1;5", {}},
    // Text typed in UTF-8 has no PC key.
    {"UTF-8 dropped", "\xc3\xa9\xe2\x94\x80\xf0\x9f\x98\x80x", {'x'}},
    {"broken UTF-8", "\xc3x\xa9y", {'x', 'y'}},
};

class KeyDecoderCases : public ::testing::TestWithParam<Case> {};

TEST_P(KeyDecoderCases, Together) {
    EXPECT_EQ(decode_together(GetParam().bytes), GetParam().keys);
}

TEST_P(KeyDecoderCases, OneByteAtATime) {
    EXPECT_EQ(decode_split(GetParam().bytes), GetParam().keys);
}

// Test names may hold only letters, digits and underscores, so "tmux Ctrl+Left" at index 2 becomes
// tmux_Ctrl_Left_2. The index keeps names apart that differ only in punctuation.
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Sequences, KeyDecoderCases, ::testing::ValuesIn(CASES), case_name);

// The deadline is inclusive: one millisecond before it Esc is still held, and at the deadline
// itself it becomes a key. A deadline of -1 means nothing is pending.
TEST(KeyDecoderTiming, LoneEscWaitsForTheTimeout) {
    KeyDecoder d;
    EXPECT_EQ(d.deadline(), -1);
    d.feed(0x1b, 100);
    EXPECT_EQ(d.deadline(), 100 + KeyDecoder::ESC_TIMEOUT_MS);
    d.timeout(100 + KeyDecoder::ESC_TIMEOUT_MS - 1);
    EXPECT_FALSE(d.ready());
    d.timeout(100 + KeyDecoder::ESC_TIMEOUT_MS);
    EXPECT_EQ(drain(d), Keys{K_ESC});
    EXPECT_EQ(d.deadline(), -1);
}

TEST(KeyDecoderTiming, TimeoutIsAtMostFiftyMilliseconds) {
    EXPECT_GT(KeyDecoder::ESC_TIMEOUT_MS, 0);
    EXPECT_LE(KeyDecoder::ESC_TIMEOUT_MS, 50);
}

TEST(KeyDecoderTiming, LetterAfterTheTimeoutIsNotAlt) {
    KeyDecoder d;
    d.feed(0x1b, 0);
    d.timeout(KeyDecoder::ESC_TIMEOUT_MS);
    d.feed('r', KeyDecoder::ESC_TIMEOUT_MS + 10);
    EXPECT_EQ(drain(d), (Keys{K_ESC, 'r'}));
}

// The check at 40 proves the move only while ESC_TIMEOUT_MS is above 20 and at most 40. With a
// smaller value the second deadline has passed too; with a larger one the first has not.
TEST(KeyDecoderTiming, EachSequenceByteMovesTheDeadline) {
    KeyDecoder d;
    d.feed(0x1b, 0);
    d.feed('[', 20);
    EXPECT_EQ(d.deadline(), 20 + KeyDecoder::ESC_TIMEOUT_MS);
    d.timeout(40);  // past the first deadline, not the second
    d.feed('D', 45);
    EXPECT_EQ(drain(d), Keys{K_LEFT});
}

// Unlike a lone Esc, a started sequence yields no key when its time runs out. If its bytes
// survived, the D would complete them to Ctrl+Left.
TEST(KeyDecoderTiming, UnfinishedSequenceIsDroppedAtTheTimeout) {
    KeyDecoder d;
    for (char c : std::string("\x1b[1;5")) d.feed(static_cast<uint8_t>(c), 0);
    d.timeout(KeyDecoder::ESC_TIMEOUT_MS);
    EXPECT_FALSE(d.ready());
    EXPECT_EQ(d.deadline(), -1);
    d.feed('D', 100);  // a later D is the letter, not the end of the old sequence
    EXPECT_EQ(drain(d), Keys{'D'});
}

TEST(KeyDecoderTiming, NothingPendingNothingHappens) {
    KeyDecoder d;
    d.timeout(1000);
    EXPECT_FALSE(d.ready());
    EXPECT_EQ(d.take(), KEY_NONE);
}

TEST(KeyDecoderMeta, HighBitIsAltWhenConfigured) {
    // Without the high bit the bytes are 'a', 'X' and '1'. Upper and lower case share one Alt
    // code.
    EXPECT_EQ(decode_together("\xe1\xd8\xb1", true),
              (Keys{key_alt('a'), key_alt('x'), K_ALT_DIGIT[1]}));
    // 0xa0 is a space and 0x9b an Esc with the high bit set. The second must not act as Esc, or x
    // would come out as Alt+X.
    EXPECT_EQ(decode_together("\xa0\x9bx", true), Keys{'x'});  // no letter or digit: dropped
}

TEST(KeyDecoderMeta, HighBitIsUtf8Otherwise) {
    EXPECT_EQ(decode_together("\xe1x"), Keys{'x'});  // lead byte cut short by 'x'
}

}  // namespace
