// FT-980 image layout: slot offsets, accessors, reply maps and the display touch-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cat/cat_engine.h"
#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_reply_map.h"

namespace {

// Builds radio images by hand and checks how the driver code reads them and writes to them. A slot
// code plus a few state bytes decides where a frequency, mode or band lies, and the table cases
// pin those offsets before the accessor tests rely on them. The reply tests set the global command
// bytes first, since the reply maps pick length and destination from them. The touch-up tests fill
// the display fields, call the fix-up and look at the mapped record. The image and the command
// bytes are globals shared by the tests, so each test sets what it needs itself.
struct ImageState {
    uint8_t flags = 0x20;  // VFO mode
    // 0x00 maps to the general-coverage VFO and 0x80 to the ham VFO; the 0x40 used below maps to
    // neither.
    uint8_t display_band = 0x00;
    // Channel 2 puts the current memory record at 52 + 6 * 2 = 64, away from record 0, so a lookup
    // that ignored the channel would show up.
    uint8_t channel = 2;
    // A nonzero value moves the frequency to a clarifier field: offset 48 in VFO mode, 34 in
    // memory mode. Mode and band offsets stay where they were.
    uint8_t clarifier = 0;
    uint8_t mem_tune = 0;
};

void load(const ImageState& s) {
    // Clearing the whole image first keeps bytes left by an earlier test from deciding a lookup.
    radio_image = {};
    radio_image.bytes[0] = s.flags;
    radio_image.bytes[6] = s.display_band;
    radio_image.bytes[15] = s.channel;
    radio_image.bytes[20] = s.clarifier;
    radio_image.bytes[21] = s.mem_tune;
}

struct OffsetCase {
    // Also becomes part of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    ImageState state;
    SlotCode slot;
    // Byte offsets into the image, or -1 where the slot has no such field in this state.
    int freq, mode, band;
};

// GoogleTest finds this overload by argument type and prints the name in place of a raw byte dump
// of the struct.
void PrintTo(const OffsetCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr ImageState VFO_GEN{};
constexpr ImageState VFO_HAM{.display_band = 0x80};
constexpr ImageState VFO_BAD_BAND{.display_band = 0x40};
constexpr ImageState VFO_CLAR{.clarifier = 0x01};
constexpr ImageState VFO_CLAR_BAD_BAND{.display_band = 0x40, .clarifier = 0x20};
constexpr ImageState MEM_CH2{.flags = 0x00};
constexpr ImageState MEM_CH2_CLAR{.flags = 0x00, .clarifier = 0x20};
constexpr ImageState MEM_TUNE{.flags = 0x00, .mem_tune = 1};
// With both set the clarifier wins: slot 19 then reads its frequency at 34, not at the memory-tune
// field at 30.
constexpr ImageState MEM_TUNE_CLAR{.flags = 0x00, .clarifier = 0x02, .mem_tune = 1};
constexpr ImageState MEM_CH15{.flags = 0x00, .channel = 15};
constexpr ImageState MEM_CH16{.flags = 0x00, .channel = 16};
// Channel 17 plus the first memory code 3 gives 20, the VFO's own code, so the range check must
// come before the channel is turned into a slot.
constexpr ImageState MEM_CH17{.flags = 0x00, .channel = 17};

// A memory record is six bytes from 52 + 6 * k: mode, band, then four frequency bytes. Slot 12 is
// channel 12 - 3 = 9, so its mode is at 106, band at 107 and frequency at 108. Both VFOs share
// mode 38 and band 39 and differ only in frequency, 40 for ham and 44 for general. With the
// clarifier active and an unknown band, the display slot still has a frequency at 48 but no mode
// or band.
const OffsetCase OFFSET_CASES[] = {
    {"gen_vfo", VFO_GEN, 0, 44, 38, 39},
    {"ham_vfo", VFO_GEN, 1, 40, 38, 39},
    {"clarifier", VFO_GEN, 2, 48, 38, 39},
    {"memory_0", VFO_GEN, 3, 54, 52, 53},
    {"memory_9", VFO_GEN, 12, 108, 106, 107},
    {"memory_15", VFO_GEN, 18, 144, 142, 143},
    // A channel's own slot is its stored record, whatever the radio is tuned to.
    {"memory_with_clarifier_in_vfo_mode", VFO_CLAR, 7, 78, 76, 77},
    {"memory_in_mem_mode", MEM_CH2, 4, 60, 58, 59},
    {"memory_with_clarifier", MEM_CH2_CLAR, 4, 60, 58, 59},
    {"memory_with_mem_tune", MEM_TUNE, 4, 60, 58, 59},
    {"memory_with_mem_tune_and_clarifier", MEM_TUNE_CLAR, 4, 60, 58, 59},
    {"mem_channel_2", VFO_GEN, 19, 66, 64, 65},
    {"mem_with_clarifier", MEM_CH2_CLAR, 19, 34, 64, 65},
    {"mem_with_mem_tune", MEM_TUNE, 19, 30, 64, 65},
    {"mem_with_mem_tune_and_clarifier", MEM_TUNE_CLAR, 19, 34, 64, 65},
    {"mem_channel_15", MEM_CH15, 19, 144, 142, 143},
    {"mem_channel_16_has_no_record", MEM_CH16, 19, -1, -1, -1},
    {"mem_channel_17_is_not_the_vfo", MEM_CH17, 19, -1, -1, -1},
    {"vfo_general", VFO_GEN, 20, 44, 38, 39},
    {"vfo_ham", VFO_HAM, 20, 40, 38, 39},
    {"vfo_bad_band", VFO_BAD_BAND, 20, -1, -1, -1},
    {"split_rxv_selection_only", VFO_GEN, 21, -1, -1, -1},
    {"split_rxm_selection_only", VFO_GEN, 22, -1, -1, -1},
    {"display_vfo_general", VFO_GEN, 23, 44, 38, 39},
    {"display_vfo_ham", VFO_HAM, 23, 40, 38, 39},
    {"display_vfo_clarifier", VFO_CLAR, 23, 48, 38, 39},
    {"display_clarifier_bad_band", VFO_CLAR_BAD_BAND, 23, 48, -1, -1},
    {"display_vfo_bad_band", VFO_BAD_BAND, 23, -1, -1, -1},
    {"display_mem", MEM_CH2, 23, 66, 64, 65},
    {"display_mem_clarifier", MEM_CH2_CLAR, 23, 34, 64, 65},
    {"display_mem_tune", MEM_TUNE, 23, 30, 64, 65},
    {"code_24", VFO_GEN, 24, -1, -1, -1},
    {"code_minus_1", VFO_GEN, -1, -1, -1, -1},
};

class SlotOffsets : public testing::TestWithParam<OffsetCase> {};

TEST_P(SlotOffsets, LocateRecord) {
    const OffsetCase& c = GetParam();
    load(c.state);
    EXPECT_EQ(image_freq_offset(c.slot), c.freq);
    EXPECT_EQ(image_mode_offset(c.slot), c.mode);
    EXPECT_EQ(image_band_offset(c.slot), c.band);
}

INSTANTIATE_TEST_SUITE_P(Ft980, SlotOffsets, testing::ValuesIn(OFFSET_CASES),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

// The offset table uses bare numbers, so this ties them to the named constants. The gap from 3 to
// 19 leaves room for the sixteen memory channels.
TEST(SlotCodes, Values) {
    const SlotCode codes[] = {SLOT_GEN_VFO, SLOT_HAM_VFO,   SLOT_CLARIFIER, SLOT_MEMORY_0, SLOT_MEM,
                              SLOT_VFO,     SLOT_SPLIT_RXV, SLOT_SPLIT_RXM, SLOT_DISPLAY};
    const SlotCode expected[] = {0, 1, 2, 3, 19, 20, 21, 22, 23};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(codes[i], expected[i]) << i;
}

TEST(Accessors, FrequencyModeAndText) {
    load(VFO_HAM);
    // Packed decimal, two digits a byte: 01 43 10 00 reads 01431000, and the text is its last
    // seven digits, 14.310.00.
    const uint8_t ham[] = {0x01, 0x43, 0x10, 0x00};
    std::memcpy(radio_image.bytes + 40, ham, 4);
    radio_image.bytes[38] = 6;

    uint8_t freq[4];
    radio_copy_freq(SLOT_VFO, freq);
    EXPECT_EQ(std::memcmp(freq, ham, 4), 0);
    EXPECT_EQ(ft980_driver().mode(SLOT_VFO), 6);
    EXPECT_STREQ(ft980_driver().freq_text(SLOT_DISPLAY).text, "14.310.00");
}

TEST(Accessors, UnmappedSlotReadsAsModeZeroAndZeroFrequency) {
    load(VFO_BAD_BAND);
    // Fills both VFO records with nonzero bytes, so the zeros expected below can't come from
    // reading one of them.
    std::memset(radio_image.bytes + 38, 0x77, 10);
    uint8_t freq[4] = {1, 2, 3, 4};
    radio_copy_freq(SLOT_VFO, freq);
    // The OR is zero only if all four bytes were overwritten with zero.
    EXPECT_EQ(freq[0] | freq[1] | freq[2] | freq[3], 0);
    EXPECT_EQ(ft980_driver().mode(SLOT_VFO), 0);
    EXPECT_STREQ(ft980_driver().freq_text(99).text, "00.000.00");
}

TEST(Accessors, ChannelBandAndSelection) {
    load(MEM_CH2);
    EXPECT_EQ(ft980_driver().channel_char(), '2');
    // The result is a slot code, not a channel number: 3 + 2 = 5.
    EXPECT_EQ(ft980_driver().current_memory(), 5);
    EXPECT_EQ(ft980_driver().vfo_or_mem(), SLOT_MEM);
    EXPECT_EQ(ft980_driver().current_vfo(), 0);

    load(VFO_HAM);
    EXPECT_EQ(ft980_driver().vfo_or_mem(), SLOT_VFO);
    EXPECT_EQ(ft980_driver().current_vfo(), 1);
    load(VFO_BAD_BAND);
    EXPECT_EQ(ft980_driver().current_vfo(), -1);
}

TEST(Accessors, Flags) {
    struct Case {
        int offset;
        uint8_t value;
        // A pointer to member lets one loop run different accessors on a bare image with a single
        // byte set.
        bool (Ft980Driver::*accessor)();
        bool expected;
    };
    // 0xF7 is every bit except 0x08, so split_on must test that one bit. Clarifier value 0x01
    // separates the two clarifier accessors: active accepts it, on needs 0x20.
    const Case cases[] = {
        {0, 0x08, &Ft980Driver::split_on, true},
        {0, 0xF7, &Ft980Driver::split_on, false},
        {20, 0x20, &Ft980Driver::clarifier_on, true},
        {20, 0x01, &Ft980Driver::clarifier_on, false},
        {20, 0x01, &Ft980Driver::clarifier_active, true},
        {20, 0x00, &Ft980Driver::clarifier_active, false},
        {21, 0x40, &Ft980Driver::mem_tune, true},
        {21, 0x00, &Ft980Driver::mem_tune, false},
        {26, 0x01, &Ft980Driver::cat_on, true},
        {26, 0x00, &Ft980Driver::cat_on, false},
    };
    for (const Case& c : cases) {
        radio_image = {};
        radio_image.bytes[c.offset] = c.value;
        EXPECT_EQ((ft980_driver().*c.accessor)(), c.expected)
            << "offset " << c.offset << " value " << int(c.value);
    }
}

TEST(Accessors, SplitModeAndFskShift) {
    // Codes 0 to 3 translate to slots in a crossed order, 2 to 22 and 3 to 21; the larger values
    // tested come back unchanged.
    const int split[][2] = {{0, 20}, {1, 19}, {2, 22}, {3, 21}, {4, 4}, {200, 200}};
    for (const auto& [code, slot] : split) {
        radio_image = {};
        radio_image.bytes[18] = static_cast<uint8_t>(code);
        EXPECT_EQ(ft980_driver().split_mode(), slot) << code;
    }
    // The whole byte must match: 0xFF contains the bits of each valid code and still gives -1.
    const int fsk[][2] = {{0x00, 0}, {0xC0, 1}, {0x40, 2}, {0x80, 3}, {0x20, -1}, {0xFF, -1}};
    for (const auto& [code, index] : fsk) {
        radio_image = {};
        radio_image.bytes[23] = static_cast<uint8_t>(code);
        EXPECT_EQ(ft980_driver().fsk_shift(), index) << code;
    }
}

// Reply lengths by command, from the two maps.
struct LengthCase {
    uint8_t opcode, param;
    int length;
};

// For opcode 0x0A the length depends on the first parameter, so the cases sit on both sides of
// each change: 23 gives 22 bytes, 24 gives 5, 25 gives none. A full image is 148 bytes, 52 + 16 *
// 6.
const LengthCase LENGTH_CASES[] = {
    {0x00, 0, 148}, {0x01, 0, 148},  {0x02, 0, 5},  {0x03, 9, 5},    {0x04, 0, 1},
    {0x05, 0, 1},   {0x06, 0xC0, 1}, {0x07, 0, 6},  {0x08, 0x14, 5}, {0x09, 0, 1},
    {0x0B, 0, 0},   {0x0C, 0, 0},    {0xFF, 0, 0},  {0x0A, 0, 22},   {0x0A, 15, 22},
    {0x0A, 16, 22}, {0x0A, 23, 22},  {0x0A, 24, 5}, {0x0A, 25, 0},   {0x0A, 26, 0},
    {0x0A, 27, 22}, {0x0A, 31, 22},  {0x0A, 32, 5}, {0x0A, 33, 22},  {0x0A, 39, 22},
    {0x0A, 41, 22}, {0x0A, 42, 0},   {0x0A, 43, 5}, {0x0A, 44, 5},   {0x0A, 45, 148},
    {0x0A, 46, 0},  {0x0A, 47, 148}, {0x0A, 48, 0}, {0x0A, 255, 0},
};

TEST(ReplyMap, LengthByCommand) {
    for (const LengthCase& c : LENGTH_CASES) {
        // reply_length takes no arguments and reads the pending command from these globals.
        cat_opcode = c.opcode;
        cat_params[0] = c.param;
        EXPECT_EQ(reply_length(), c.length) << std::hex << int(c.opcode) << " " << int(c.param);
    }
}

TEST(ReplyMap, SplitReplyFillsBothPlaces) {
    radio_image = {};
    cat_opcode = 0x07;
    const uint8_t reply[] = {1, 2, 3, 4, 5, 6};
    image_place_reply(reply, 6);
    const uint8_t head[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(std::memcmp(radio_image.bytes, head, 5), 0);
    // Byte 5 stays zero because the sixth reply byte goes to offset 24 instead of following the
    // first five.
    EXPECT_EQ(radio_image.bytes[5], 0);
    EXPECT_EQ(radio_image.bytes[24], 6);
}

TEST(ReplyMap, ShortReplyStopsEarly) {
    radio_image = {};
    cat_opcode = 0x07;
    const uint8_t reply[] = {9, 9, 9};
    image_place_reply(reply, 3);
    EXPECT_EQ(radio_image.bytes[2], 9);
    EXPECT_EQ(radio_image.bytes[3], 0);
    EXPECT_EQ(radio_image.bytes[24], 0);
}

TEST(ReplyMap, SelectAnswerFillsFront) {
    radio_image = {};
    // A filler that differs from the reply's bytes shows where the copy stops, at offset 22.
    std::memset(radio_image.bytes, 0xEE, RADIO_IMAGE_SIZE);
    cat_opcode = 0x0A;
    cat_params[0] = 30;
    uint8_t reply[22];
    for (int i = 0; i < 22; ++i) reply[i] = static_cast<uint8_t>(i);
    image_place_reply(reply, 22);
    EXPECT_EQ(radio_image.bytes[0], 0);
    EXPECT_EQ(radio_image.bytes[21], 21);
    EXPECT_EQ(radio_image.bytes[22], 0xEE);
}

// The display touch-up keeps the displayed record in step with the display fields.
void set_display(const uint8_t freq[4], uint8_t mode, uint8_t band) {
    // The display fields lie in a different order from a memory record: frequency at 1 to 4, then
    // mode at 5 and band at 6.
    std::memcpy(radio_image.bytes + 1, freq, 4);
    radio_image.bytes[5] = mode;
    radio_image.bytes[6] = band;
}

const uint8_t F14_2[] = {0x01, 0x42, 0x00, 0x00};

TEST(FixupDisplay, FrequencyOnlyReplyTakesModeAndBandFromRecord) {
    load(VFO_HAM);
    radio_image.bytes[38] = 3;
    radio_image.bytes[39] = 0x80;
    // Mode 7 disagrees with the record's 3 on purpose, so the result shows which side was copied.
    set_display(F14_2, 7, 0x80);
    cat_fixup_display(5);
    EXPECT_EQ(std::memcmp(radio_image.bytes + 40, F14_2, 4), 0);
    EXPECT_EQ(radio_image.bytes[5], 3);
    EXPECT_EQ(radio_image.bytes[6], 0x80);
    EXPECT_EQ(radio_image.bytes[44], 0);
}

TEST(FixupDisplay, LongerReplyWritesModeAndBandIntoRecord) {
    load(MEM_CH2);
    // Channel 4 moves the record to 52 + 6 * 4 = 76, with its frequency at 78.
    radio_image.bytes[15] = 4;
    set_display(F14_2, 2, 0x80);
    cat_fixup_display(22);
    EXPECT_EQ(radio_image.bytes[76], 2);
    EXPECT_EQ(radio_image.bytes[77], 0x80);
    EXPECT_EQ(std::memcmp(radio_image.bytes + 78, F14_2, 4), 0);
}

TEST(FixupDisplay, ClarifierRecordInVfoMode) {
    load(VFO_CLAR);
    set_display(F14_2, 0, 0x00);
    cat_fixup_display(5);
    EXPECT_EQ(std::memcmp(radio_image.bytes + 48, F14_2, 4), 0);
    // The general VFO's own frequency must survive while the clarifier's is shown.
    EXPECT_EQ(radio_image.bytes[44], 0);
}

TEST(FixupDisplay, RunsForEmptyReply) {
    load(VFO_GEN);
    set_display(F14_2, 1, 0x00);
    cat_fixup_display(0);
    EXPECT_EQ(std::memcmp(radio_image.bytes + 44, F14_2, 4), 0);
    // Length 0 copies the mode from display to record just as 22 does; the opposite direction
    // belongs to the five-byte reply.
    EXPECT_EQ(radio_image.bytes[38], 1);
}

TEST(FixupDisplay, UnmappedBandChangesNothing) {
    load(VFO_BAD_BAND);
    set_display(F14_2, 1, 0x40);
    // A copy of the full image catches a stray write at any offset, not just in the VFO records.
    const RadioImage before = radio_image;
    cat_fixup_display(22);
    EXPECT_EQ(std::memcmp(radio_image.bytes, before.bytes, RADIO_IMAGE_SIZE), 0);
}

}  // namespace
