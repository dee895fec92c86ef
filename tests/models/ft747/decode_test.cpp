// The FT-747GX status reply decoded by hand-built replies, and where each slot lies.
#include <gtest/gtest.h>

#include <cstring>

#include "modelkit/freq_wrap.h"
#include "models/ft747/ft747_caps.h"
#include "models/ft747/ft747_image.h"
#include "tests/models/ft747/sim_radio.h"

namespace {

// A reply of zeros with the given bytes at their offsets.
simtest::Bytes raw_reply(std::initializer_list<std::pair<int, uint8_t>> bytes) {
    // Full reply length, so offsets up to the last status byte are valid and unlisted bytes decode
    // from zero.
    simtest::Bytes raw(FT747_STATUS_LENGTH, 0);
    for (const auto& [offset, value] : bytes) raw[offset] = value;
    return raw;
}

struct ChannelCase {
    uint8_t received;
    uint8_t decoded;
};

TEST(Ft747Decode, ChannelFromBcd) {
    // Each nibble is a decimal digit: 0x15 becomes 1 * 10 + 5 = 15, where the plain byte value
    // would be 21.
    const ChannelCase cases[] = {{0x00, 0}, {0x09, 9}, {0x10, 10}, {0x15, 15}, {0x19, 19}};
    for (const ChannelCase& c : cases) {
        const Ft747Image image =
            ft747_decoded(raw_reply({{FT747_IMAGE_MEMORY_CHANNEL, c.received}}));
        EXPECT_EQ(image.bytes[FT747_IMAGE_MEMORY_CHANNEL], c.decoded) << int{c.received};
    }
}

// decoded is a mode index from 0 to 7, or the received byte itself when its masked value matches
// no code.
struct ModeCase {
    uint8_t received;
    uint8_t decoded;
};

// Bits outside 0x9F do not count; a byte that is no mode code stays.
const ModeCase MODE_CASES[] = {
    {0x10, 0}, {0x08, 1}, {0x04, 2}, {0x84, 3}, {0x02, 4},    {0x82, 5},    {0x01, 6},
    {0x81, 7}, {0x28, 1}, {0x64, 2}, {0x00, 0}, {0x40, 0x40}, {0x18, 0x18},
};

TEST(Ft747Decode, ModeBytesOfEveryRecord) {
    // The display, VFO-A, VFO-B, and the first and last memories; records are 8 bytes apart, so
    // memory 19 has its mode at 31 + 152 = 183.
    const int mode_offsets[] = {FT747_IMAGE_DISPLAY_MODE, 13, 21, 31, 31 + 8 * 19};
    for (const ModeCase& c : MODE_CASES)
        for (int offset : mode_offsets) {
            // One mode byte is set per reply, so a pass at one offset cannot hide a miss at
            // another.
            const Ft747Image image = ft747_decoded(raw_reply({{offset, c.received}}));
            EXPECT_EQ(image.bytes[offset], c.decoded)
                << "byte " << int{c.received} << " at " << offset;
        }
}

// Every frequency goes one digit to the right, exactly once: 1 Hz units become 10 Hz units.
TEST(Ft747Decode, EveryFrequencyShiftedOnce) {
    // 14 31 00 50 is 14,310,050 Hz. Dropping the last digit leaves 1,431,005 units of 10 Hz,
    // stored as 01 43 10 05. A second shift would give 00 14 31 00.
    const uint8_t raw_freq[] = {0x14, 0x31, 0x00, 0x50};
    const uint8_t freq[] = {0x01, 0x43, 0x10, 0x05};
    // Three fixed places come first, then one for each memory: 27 for channel 0 up to 179 for
    // channel 19.
    int offsets[3 + FT747_MEMORY_CHANNELS] = {FT747_IMAGE_DISPLAY_FREQ, 9, 17};
    for (int k = 0; k < FT747_MEMORY_CHANNELS; ++k) offsets[3 + k] = 27 + 8 * k;
    simtest::Bytes raw(FT747_STATUS_LENGTH, 0);
    for (int offset : offsets) std::memcpy(&raw[offset], raw_freq, 4);
    raw[FT747_IMAGE_DISPLAY_FREQ - 1] = 0x77;  // not a frequency byte: stays
    raw[200] = 0x99;                           // received, not used: stays
    const Ft747Image image = ft747_decoded(raw);
    for (int offset : offsets)
        EXPECT_EQ(std::memcmp(image.bytes + offset, freq, 4), 0) << "at " << offset;
    EXPECT_EQ(image.bytes[FT747_IMAGE_DISPLAY_FREQ - 1], 0x77);
    EXPECT_EQ(image.bytes[200], 0x99);
}

TEST(Ft747Decode, HighDigitsShiftDown) {
    // Nines throughout show that the low digit of each byte is carried into the high digit of the
    // next.
    const Ft747Image image =
        ft747_decoded(raw_reply({{9, 0x29}, {10, 0x99}, {11, 0x99}, {12, 0x90}}));
    const uint8_t freq[] = {0x02, 0x99, 0x99, 0x99};
    EXPECT_EQ(std::memcmp(image.bytes + 9, freq, 4), 0);
}

// flags and channel are put into the image before the lookup; record, freq and mode are the byte
// offsets expected back, or -1 where the slot does not resolve.
struct SlotCase {
    const char* name;
    uint8_t flags;
    uint8_t channel;
    SlotCode slot;
    int record, freq, mode;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// SlotCase. It prints the case name in place of a byte dump.
void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr uint8_t CLAR = FT747_FLAG_CLARIFIER;
constexpr uint8_t MEM = FT747_FLAG_MEMORY;
constexpr uint8_t VFO_B = FT747_FLAG_VFO_B;

// Memory 7 starts at 25 + 8 * 7 = 81, with its frequency 2 bytes in and its mode 6 bytes in. The
// display differs: its mode is at 24, apart from its frequency at 2. For the operating slot the
// clarifier flag wins over the memory flag, and with neither set the VFO flag decides. Channel 20
// is one past the last memory.
const SlotCase SLOT_CASES[] = {
    {"vfo_a", 0, 0, FT747_SLOT_VFO_A, 7, 9, 13},
    {"vfo_b", 0, 0, FT747_SLOT_VFO_B, 15, 17, 21},
    {"memory_0", 0, 0, FT747_SLOT_MEMORY_0, 25, 27, 31},
    {"memory_19", 0, 0, FT747_SLOT_MEMORY_0 + 19, 177, 179, 183},
    {"display", 0, 0, FT747_SLOT_DISPLAY, 0, 2, 24},
    {"clarifier", 0, 0, FT747_SLOT_CLARIFIER, 0, 2, 24},
    {"vfo_on_a", 0, 0, FT747_SLOT_VFO, 7, 9, 13},
    {"vfo_on_b", VFO_B, 0, FT747_SLOT_VFO, 15, 17, 21},
    {"mem_channel_7", 0, 7, FT747_SLOT_MEM, 81, 83, 87},
    {"operating_vfo_b", VFO_B, 7, FT747_SLOT_OPERATING, 15, 17, 21},
    {"operating_memory", MEM, 7, FT747_SLOT_OPERATING, 81, 83, 87},
    {"operating_clarifier", CLAR | MEM, 7, FT747_SLOT_OPERATING, 0, 2, 24},
    {"mem_channel_20", 0, 20, FT747_SLOT_MEM, -1, -1, -1},
    {"below", 0, 0, -1, -1, -1, -1},
    {"above", 0, 0, 27, -1, -1, -1},
};

class Ft747Slots : public testing::TestWithParam<SlotCase> {};

TEST_P(Ft747Slots, Offsets) {
    const SlotCase& c = GetParam();
    // The image is a global shared by the lookups, so it is cleared to keep one case's flags out
    // of the next.
    ft747_image = {};
    ft747_image.bytes[FT747_IMAGE_FLAGS] = c.flags;
    ft747_image.bytes[FT747_IMAGE_MEMORY_CHANNEL] = c.channel;
    EXPECT_EQ(ft747_image_record_offset(c.slot), c.record);
    EXPECT_EQ(ft747_image_freq_offset(c.slot), c.freq);
    EXPECT_EQ(ft747_image_mode_offset(c.slot), c.mode);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft747Slots, testing::ValuesIn(SLOT_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

struct RangeCase {
    uint8_t freq[4];
    int in_range;
};

TEST(Ft747Range, LowInclusiveHighExclusive) {
    // In units of 10 Hz, 00 01 00 00 is 100 kHz and counts as inside, while 99.99 kHz does not. At
    // the top 29.99999 MHz is inside and 30 MHz is already out.
    const RangeCase cases[] = {
        {{0x00, 0x01, 0x00, 0x00}, 1}, {{0x00, 0x00, 0x99, 0x99}, 0}, {{0x02, 0x99, 0x99, 0x99}, 1},
        {{0x03, 0x00, 0x00, 0x00}, 0}, {{0x01, 0x43, 0x10, 0x00}, 1},
    };
    for (const RangeCase& c : cases)
        EXPECT_EQ(freq_in_span(c.freq, FT747_HF[0]), c.in_range)
            << std::hex << int{c.freq[0]} << int{c.freq[1]} << int{c.freq[2]} << int{c.freq[3]};
}

TEST(Ft747Accessors, ModeMaskedAndTexts) {
    ft747_image = {};
    ft747_image.bytes[13] = 0x23;  // VFO-A: a mode byte with bit 0x20 left over
    const uint8_t freq[] = {0x01, 0x43, 0x10, 0x00};
    std::memcpy(ft747_image.bytes + 9, freq, 4);
    EXPECT_EQ(ft747_driver().mode(FT747_SLOT_VFO_A), 3);
    // Slot 99 does not exist, and the mode falls back to 0 without reading past the image.
    EXPECT_EQ(ft747_driver().mode(99), 0);
    // With the flags clear the VFO slot resolves to VFO-A, whose frequency was stored at offset 9
    // above.
    EXPECT_STREQ(ft747_driver().freq_text(FT747_SLOT_VFO).text, "14.310.00");
    // Filled with nonzero values so that the zeros checked below prove the copy wrote them.
    uint8_t out[4] = {1, 2, 3, 4};
    ft747_copy_freq(99, out);
    EXPECT_EQ(std::memcmp(out, "\0\0\0\0", 4), 0);
    EXPECT_EQ(ft747_driver().coverage(), 1);
    EXPECT_EQ(ft747_image_put_freq(freq, 99), -1);
}

}  // namespace
