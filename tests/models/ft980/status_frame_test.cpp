// The Radio Status Frame and the Memory Channel Frame: start values, the load from the image,
// the band and channel arrows and the transmit offset.
#include "radio/status_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "radio/memory_frame.h"
#include "tests/models/ft980/screen_fixture.h"

namespace {

// Column 1 of a channel or VFO row holds one of these two, so the tests compare a single cell to
// find the current row.
constexpr char ARROW = 0x1A;
constexpr char LINE = static_cast<char>(0xB3);

// VFO mode on the ham VFO at 14.195.00 USB, general coverage at 5.000.00, channel 2 holding
// 14.200.00 USB, no split, clarifier off.
RadioImage base_image() {
    // Zero-initialised, so whatever is not set below reads as 0: no split flag, clarifier off, and
    // every channel but 2 empty with mode 0.
    RadioImage image{};
    image.bytes[IMAGE_FLAGS] = FLAG_VFO_MODE;
    image.bytes[IMAGE_DISPLAY_BAND] = BAND_HAM;
    image.bytes[IMAGE_VFO_MODE] = 1;
    image.bytes[IMAGE_VFO_BAND] = BAND_HAM;
    image.bytes[IMAGE_MEMORY_CHANNEL] = 2;
    image_freq(image, IMAGE_HAM_VFO_FREQ, "14.195.00");
    image_freq(image, IMAGE_GEN_VFO_FREQ, "05.000.00");
    image_freq(image, IMAGE_CLARIFIER_RECORD, "14.195.00");
    image_memory(image, 2, "14.200.00", 1);
    return image;
}

// One edit to the base image and what the frame must then hold and show. The change is a plain
// function pointer, so its lambda cannot capture anything.
struct RefreshCase {
    const char* name;
    void (*change)(RadioImage&);
    // In the table 0 and 1 are the general and ham VFO, 2 and 3 the same bands in memory mode, and
    // -1 an unknown band, which shows as a blank.
    int band_indicator;
    const char* indicator_text;  // as the choice shows it
    const char* rx;
    const char* tx;
    const char* offset;
    const char* split_text;
    // Follows the VFO mode flag even in split: 0 when the flag is set, 1 when it is clear.
    int step_target;
    char arrow_gen, arrow_ham;  // column 1 of rows 3 and 4
    // Whether the arrow is highlighted, which is so in VFO mode. Not looked at when neither row
    // has an arrow, as in unknown_band.
    bool arrow_lit;
};

// The offset column is transmit less receive, so the rows without split all expect a zero offset
// with a plus sign.
const RefreshCase REFRESH_CASES[] = {
    {"vfo_ham", [](RadioImage&) {}, 1, "H", "14.195.00", "14.195.00", "+00.000.00", "Off", 0, LINE,
     ARROW, true},
    {"vfo_gen", [](RadioImage& i) { i.bytes[IMAGE_DISPLAY_BAND] = BAND_GENERAL; }, 0, "G",
     "05.000.00", "05.000.00", "+00.000.00", "Off", 0, ARROW, LINE, true},
    {"mem_ham", [](RadioImage& i) { i.bytes[IMAGE_FLAGS] = 0; }, 3, "h", "14.200.00", "14.200.00",
     "+00.000.00", "Off", 1, LINE, ARROW, false},
    {"mem_gen",
     [](RadioImage& i) {
         // Both frequencies come from channel 2 in memory mode. The band byte moves only the arrow
         // and changes the indicator from h to g.
         i.bytes[IMAGE_FLAGS] = 0;
         i.bytes[IMAGE_DISPLAY_BAND] = BAND_GENERAL;
     },
     2, "g", "14.200.00", "14.200.00", "+00.000.00", "Off", 1, ARROW, LINE, false},
    // Split receiving on the VFO: transmit on the memory channel.
    {"split_rxv",
     [](RadioImage& i) {
         // The VFO flag stays set, so receive is the ham VFO's 14.195.00 and transmit is channel
         // 2's 14.200.00, which gives +00.005.00.
         i.bytes[IMAGE_FLAGS] = FLAG_VFO_MODE | FLAG_SPLIT;
         i.bytes[IMAGE_SPLIT_MODE] = 3;
     },
     1, "H", "14.195.00", "14.200.00", "+00.005.00", "RXV", 0, LINE, ARROW, true},
    {"split_rxv_exchanged",
     [](RadioImage& i) {
         i.bytes[IMAGE_FLAGS] = FLAG_VFO_MODE | FLAG_SPLIT;
         i.bytes[IMAGE_SPLIT_MODE] = 3;
         // The two frequencies trade places while the flags stay the same, so the difference keeps
         // its size and turns negative.
         image_freq(i, IMAGE_HAM_VFO_FREQ, "14.200.00");
         image_memory(i, 2, "14.195.00", 1);
     },
     1, "H", "14.200.00", "14.195.00", "-00.005.00", "RXV", 0, LINE, ARROW, true},
    // Split receiving on the memory: transmit on the current band's VFO.
    {"split_rxm",
     [](RadioImage& i) {
         // Without the VFO flag receive is channel 2's 14.200.00. The band byte is still ham, so
         // transmit is the ham VFO's 14.195.00.
         i.bytes[IMAGE_FLAGS] = FLAG_SPLIT;
         i.bytes[IMAGE_SPLIT_MODE] = 2;
     },
     3, "h", "14.200.00", "14.195.00", "-00.005.00", "RXM", 1, LINE, ARROW, false},
    // A band byte that is neither: no VFO row is current, nothing is read outside the image.
    {"unknown_band", [](RadioImage& i) { i.bytes[IMAGE_DISPLAY_BAND] = 0x40; }, -1, " ",
     "00.000.00", "00.000.00", "+00.000.00", "Off", 0, LINE, LINE, true},
};

using StatusFrame = OfflineScreens;

// The image holds other frequencies than the start values, so a refresh that used it while the
// link is down would change the rows checked here.
TEST_F(StatusFrame, OfflineShowsTheStartValues) {
    RadioImage image = base_image();
    radio_image = image;  // offline, the image is not looked at
    refresh_from_image();
    status_frame_show(1);
    memory_frame_show(1);
    EXPECT_EQ(screen_text(4, 3, 18), "GEN  03.015.56 AMW");
    EXPECT_EQ(screen_text(4, 4, 18), "HAM  07.214.56 AMW");
    EXPECT_EQ(screen_text(2, 5, 21), "CH  4  14.000.00 AMW ");
    EXPECT_EQ(screen_text(2, 8, 9), "01.000.00");
    EXPECT_EQ(screen_text(13, 8, 1), "G");
    EXPECT_EQ(screen_text(17, 8, 1), "4");
    EXPECT_EQ(screen_text(20, 8, 3), " 0 ");
    EXPECT_EQ(screen_text(24, 8, 13), "Off 07.214.56");
    EXPECT_EQ(screen_text(39, 8, 3), "Off");
    EXPECT_EQ(screen_text(43, 8, 10), "+00.000.00");
    EXPECT_EQ(screen_text(54, 7, 16), "RX 03.015.56 AMW");
    EXPECT_EQ(screen_text(54, 8, 16), "TX 03.015.56 AMW");
    const std::pair<int, const char*> labels[] = {
        {2, "Tune Step"}, {12, "VFO"}, {16, "Mem"}, {20, "Fsk"}, {24, "Clarifier"}, {38, "Split"}};
    for (const auto& [col, text] : labels) EXPECT_EQ(screen_text(col, 7, std::strlen(text)), text);
    for (int n = 0; n < MEMORY_TABLE_SIZE; ++n) {
        SCOPED_TRACE(n);
        // Channel n starts at 1n.000.00, so channel 4 gives "CH  4  14.000.00 AMW". The text is 20
        // columns wide only while n has one digit.
        std::string expected =
            "CH  " + std::to_string(n) + "  1" + std::to_string(n) + ".000.00 AMW";
        EXPECT_EQ(screen_text(2, 10 + n, 20), expected);
    }
}

TEST_F(StatusFrame, LoadFromImage) {
    for (const RefreshCase& c : REFRESH_CASES) {
        SCOPED_TRACE(c.name);
        // The fixture sets up once per test, not per case. Resetting screen and state here keeps
        // one case's arrows and frequencies from passing the next one's checks.
        SetUp();
        RadioImage image = base_image();
        c.change(image);
        refresh_from(image);
        status_frame_show(1);
        const StatusFrameState& s = status_frame_state;
        EXPECT_EQ(s.band_indicator, c.band_indicator);
        EXPECT_STREQ(s.rx_freq, c.rx);
        EXPECT_STREQ(s.tx_freq, c.tx);
        EXPECT_STREQ(s.tx_offset, c.offset);
        EXPECT_EQ(s.step_target, c.step_target);
        EXPECT_EQ(screen_text(13, 8, 1), c.indicator_text);
        EXPECT_EQ(screen_text(57, 7, 9), c.rx);
        EXPECT_EQ(screen_text(57, 8, 9), c.tx);
        EXPECT_EQ(screen_text(43, 8, 10), c.offset);
        EXPECT_EQ(screen_text(39, 8, 3), c.split_text);
        EXPECT_EQ(screen_text(1, 3, 1)[0], c.arrow_gen);
        EXPECT_EQ(screen_text(1, 4, 1)[0], c.arrow_ham);
        // 0 means no VFO row is current, and the highlight check is then skipped because there is
        // no arrow cell to read.
        const int arrow_row = c.arrow_gen == ARROW ? 3 : c.arrow_ham == ARROW ? 4 : 0;
        if (arrow_row) {
            EXPECT_EQ(screen_cell(1, arrow_row).attr == highlight_attr, c.arrow_lit);
        }
    }
}

TEST_F(StatusFrame, LoadTakesRowsAndSettings) {
    RadioImage image = base_image();
    image.bytes[IMAGE_CLARIFIER_FLAGS] = CLARIFIER_ON;
    image.bytes[IMAGE_FSK_SHIFT] = 0x40;
    // Channel 7 gets its own frequency and mode, so a row still filled from channel 2 would show
    // 14.200.00 USB instead.
    image.bytes[IMAGE_MEMORY_CHANNEL] = 7;
    image_memory(image, 7, "21.300.00", 6);
    image_freq(image, IMAGE_MEM_CLAR_FREQ, "21.300.50");  // tuned meanwhile: not the channel's
    refresh_from(image);
    status_frame_show(1);
    // The image sets a single VFO mode byte, and both the GEN and the HAM row show it as USB.
    EXPECT_EQ(screen_text(4, 3, 18), "GEN  05.000.00 USB");
    EXPECT_EQ(screen_text(4, 4, 18), "HAM  14.195.00 USB");
    EXPECT_EQ(screen_text(2, 5, 20), "CH  7  21.300.00 FSK");
    EXPECT_EQ(screen_text(17, 8, 1), "7");
    EXPECT_EQ(screen_text(20, 8, 3), "425");
    EXPECT_EQ(screen_text(24, 8, 13), "On  14.195.00");
    EXPECT_EQ(status_frame_state.memory_index, 7);
    EXPECT_EQ(ft980_frame_state.split_slot, SLOT_VFO);
}

// The image carries no comments. The memory row takes its comment from the table entry of the
// current channel, and a refresh must leave the table's and the VFO rows' comments as they were.
TEST_F(StatusFrame, CommentsStayOnThePc) {
    comment_set(status_frame_state.band_rows[0], "gen comment");
    comment_set(status_frame_state.band_rows[1], "ham comment");
    comment_set(memory_table[2], "channel two");
    comment_set(memory_table[5], "channel five");
    RadioImage image = base_image();
    refresh_from(image);
    EXPECT_EQ(std::string(status_frame_state.band_rows[0].comment, 11), "gen comment");
    EXPECT_EQ(std::string(status_frame_state.band_rows[1].comment, 11), "ham comment");
    EXPECT_EQ(std::string(status_frame_state.memory_row.comment, 11), "channel two");
    image.bytes[IMAGE_MEMORY_CHANNEL] = 5;
    refresh_from(image);
    EXPECT_EQ(std::string(status_frame_state.memory_row.comment, 12), "channel five");
    EXPECT_EQ(std::string(memory_table[2].comment, 11), "channel two");
    // A channel the table does not hold has no comment.
    image.bytes[IMAGE_MEMORY_CHANNEL] = 12;
    // The row showed channel five's comment before this refresh, so it has to be blanked to the
    // full width, not just left alone.
    refresh_from(image);
    EXPECT_EQ(std::string(status_frame_state.memory_row.comment), std::string(COMMENT_LENGTH, ' '));
}

TEST_F(StatusFrame, MemoryFrameFromImage) {
    comment_set(memory_table[2], "channel two");
    RadioImage image = base_image();
    image_memory(image, 9, "29.600.00", 7);
    // The arrow marks channel 2 in both modes; only its highlight depends on memory mode. Channel
    // n is on row 10 + n, so channel 2 is on row 12 and channel 9 on row 19.
    for (bool memory_mode : {false, true}) {
        SCOPED_TRACE(memory_mode);
        image.bytes[IMAGE_FLAGS] = memory_mode ? 0 : FLAG_VFO_MODE;
        refresh_from(image);
        memory_frame_show(1);
        EXPECT_EQ(screen_text(1, 12, 34),
                  std::string(1, ARROW) + "CH  2  14.200.00 USB  channel two");
        EXPECT_EQ(screen_text(1, 19, 21), std::string(1, LINE) + "CH  9  29.600.00 FM ");
        EXPECT_EQ(screen_text(1, 10, 21), std::string(1, LINE) + "CH  0  00.000.00 LSB");
        EXPECT_EQ(screen_cell(1, 12).attr == highlight_attr, memory_mode);
    }
}

// The cast gives the cell the same type as the expected values. Without it, box characters above
// 0x7F could differ in sign and never compare equal.
char cell_char(int col, int row) {
    return static_cast<char>(screen_cell(col, row).ch);
}

TEST_F(StatusFrame, FrameBoxesAndJoins) {
    status_frame_show(1);
    EXPECT_EQ(frame_flags.status, 1);
    EXPECT_EQ(cell_char(1, 2), static_cast<char>(0xDA));
    EXPECT_EQ(cell_char(1, 6), static_cast<char>(0xC3));
    EXPECT_EQ(cell_char(80, 6), static_cast<char>(0xB4));
    EXPECT_EQ(cell_char(1, 9), static_cast<char>(0xC0));
    EXPECT_EQ(cell_char(11, 9), static_cast<char>(0xC1));
    // Shown again, the frame keeps its box and redraws only its contents.
    screen_goto(75, 7);
    // A mark on a blank cell inside the box: redrawing the whole box would wipe it, redrawing the
    // contents does not touch it.
    screen_putc('#');
    status_frame_show(1);
    EXPECT_EQ(cell_char(75, 7), '#');

    // Set before the memory frame is drawn, so that its bottom edge on row 20 gets joins. With the
    // flag clear the left end is a plain corner, 0xC0.
    frame_flags.exmem = 1;
    memory_frame_show(1);
    EXPECT_EQ(frame_flags.memory, 1);
    EXPECT_EQ(cell_char(1, 9), static_cast<char>(0xC3));
    EXPECT_EQ(cell_char(80, 9), static_cast<char>(0xB4));
    EXPECT_EQ(cell_char(37, 9), static_cast<char>(0xC1));
    EXPECT_EQ(cell_char(1, 20), static_cast<char>(0xC3));
    EXPECT_EQ(cell_char(80, 20), static_cast<char>(0xB4));
}

TEST_F(StatusFrame, MemoryFrameTakesTheAreaBackFromQuickLog) {
    memory_frame_show(1);
    EXPECT_EQ(cell_char(1, 20), static_cast<char>(0xC0));
    screen_goto(79, 12);
    screen_putc('#');
    memory_frame_show(0);
    EXPECT_EQ(cell_char(79, 12), '#');
    // With this flag set, showing the memory frame must clear its area and draw it anew, although
    // its own flag is already 1. The mark at column 79 shows which of the two happened.
    frame_flags.quicklog = 1;  // the QuickLog frame was drawn over it
    memory_frame_show(0);
    EXPECT_EQ(frame_flags.quicklog, 0);
    EXPECT_EQ(frame_flags.memory, 1);
    EXPECT_EQ(cell_char(79, 12), ' ');
    EXPECT_EQ(screen_text(2, 12, 15), "CH  2  12.000.0");
}

TEST_F(StatusFrame, OfflineMemoryEditStaysInTheTable) {
    // The keys are queued first because the command reads them as it runs. The seven digits go in
    // without dots and become 01.234.56; the next Enter leaves the mode at 4, and x is the
    // comment.
    con.push_keys({K_DOWN, K_DOWN, K_DOWN, '0', '1', '2', '3', '4', '5', '6', K_ENTER, K_ENTER, 'x',
                   K_ENTER, K_ESC, K_ESC});
    memory_channels_command();
    EXPECT_STREQ(memory_table[1].freq, "01.234.56");
    EXPECT_EQ(memory_table[1].mode, 4);
    EXPECT_EQ(memory_table[1].comment[0], 'x');
    EXPECT_EQ(screen_text(9, 11, 17), "01.234.56 AMW  x ");
    // The neighbouring channel keeps its start value, so the edit reached one row only.
    EXPECT_EQ(screen_text(9, 12, 9), "12.000.00");
}

struct OffsetCase {
    const char* tx;
    const char* rx;
    const char* offset;
};

const OffsetCase OFFSET_CASES[] = {
    {"14.200.00", "14.195.00", "+00.005.00"}, {"14.195.00", "14.200.00", "-00.005.00"},
    {"07.050.00", "07.050.00", "+00.000.00"}, {"29.999.99", "00.100.00", "+29.899.99"},
    {"00.100.00", "29.999.99", "-29.899.99"}, {"21.000.01", "20.999.99", "+00.000.02"},
};

TEST_F(StatusFrame, TransmitOffsetSignAndMagnitude) {
    for (const OffsetCase& c : OFFSET_CASES) {
        SCOPED_TRACE(std::string(c.tx) + " - " + c.rx);
        // Nine characters and the terminator for a frequency, one more for the sign. The start
        // text matches no expected offset, so a call that writes nothing fails every case.
        char tx[10], rx[10], offset[11] = "?99.999.99";
        std::strcpy(tx, c.tx);
        std::strcpy(rx, c.rx);
        Packet tx_field = packet_field(P_FP, 1, 1, tx, "..#...#..");
        Packet rx_field = packet_field(P_FP, 1, 2, rx, "..#...#..");
        Packet offset_field = packet_field(P_FP, 1, 3, offset, "#..#...#..");
        update_tx_offset(&offset_field, &tx_field, &rx_field);
        EXPECT_STREQ(offset, c.offset);
        // The two inputs are only read; the subtraction must not leave its working digits in them.
        EXPECT_STREQ(tx, c.tx);
        EXPECT_STREQ(rx, c.rx);
    }
}

}  // namespace
