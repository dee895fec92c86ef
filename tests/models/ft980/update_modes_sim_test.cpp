// Step-Tune, Copy and Swap and the Update commands against radiosim.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memories/copy_swap.h"
#include "memories/exmem_list.h"
#include "radio/memory_frame.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"
#include "tests/models/ft980/screen_fixture.h"

namespace {

using Options = std::vector<std::string>;
using Keys = std::vector<KeyCode>;

// Pause before a paced key, in milliseconds. It only has to let the flush in Step-Tune come before
// the key, so a longer pause costs test time and nothing else.
constexpr int PAUSE_MS = 10;

// Keys typed one at a time, each after a pause, so none is waiting when Step-Tune flushes.
void keys_paced(HeadlessConsole& con, const Keys& keys) {
    for (KeyCode key : keys) {
        // The wait goes in front of its key, so even the first key arrives after step_tune has
        // started and is not lost to its flush.
        con.push_wait(PAUSE_MS);
        con.push_key(key);
    }
}

// Gives the four BCD bytes that a frequency takes in the image and after the 08 command byte:
// "14.200.00" becomes 01 42 00 00.
simtest::Bytes bcd_of(const char* text) {
    uint8_t bcd[4];
    freq_text_to_bcd(text, bcd);
    return simtest::Bytes(bcd, bcd + 4);
}

// Copies n bytes starting at offset. The range is not checked, so offset + n must lie within the
// image.
simtest::Bytes image_bytes(const simtest::Bytes& image, int offset, int n) {
    return simtest::Bytes(image.begin() + offset, image.begin() + offset + n);
}

struct StepCase {
    const char* name;
    Options options;
    const char* step;  // tune step text
    // 0 steps up and 1 steps down, passed unchanged to step_once.
    int down;
    // Expected commands without the status requests, which with_status_requests adds when the test
    // compares. An empty list means the step sends no command of its own.
    Lines commands;
    const char* rx;      // RX field afterwards
    const char* digit;   // channel digit afterwards
    const char* ch_row;  // CH row frequency and mode afterwards
};

// The VFO cases add or subtract the step: 14.200.00 plus 01.000.00 gives 15.200.00, sent as 08 01
// 52 00 00, and the CH row stays as it was. From 29.500.00 the same step would reach 30.500.00, so
// nothing is sent and RX stays. In memory mode the step size plays no part: the channel moves by
// one, with 9 going up to 0 and 0 going down to 9.
const StepCase STEP_CASES[] = {
    {"vfo_up", {}, "01.000.00", 0, {"08 01 52 00 00"}, "15.200.00", "0", "01.850.00 LSB"},
    {"vfo_down", {}, "01.000.00", 1, {"08 01 32 00 00"}, "13.200.00", "0", "01.850.00 LSB"},
    {"vfo_small_step", {}, "00.001.50", 0, {"08 01 42 01 50"}, "14.201.50", "0", "01.850.00 LSB"},
    {"vfo_out_of_range",
     {"--ham-freq", "29.500.00"},
     "01.000.00",
     0,
     {},
     "29.500.00",
     "0",
     "01.850.00 LSB"},
    {"mem_up_wraps",
     {"--mode", "mem", "--channel", "9"},
     "01.000.00",
     0,
     {"0A 00 00 00 00"},
     "01.850.00",
     "0",
     "01.850.00 LSB"},
    {"mem_down_wraps",
     {"--mode", "mem", "--channel", "0"},
     "01.000.00",
     1,
     {"0A 09 00 00 00"},
     "29.600.00",
     "9",
     "29.600.00 FM "},
    {"mem_up",
     {"--mode", "mem", "--channel", "4"},
     "01.000.00",
     0,
     {"0A 05 00 00 00"},
     "18.100.00",
     "5",
     "18.100.00 USB"},
};

using StepTune = SimScreens;

TEST_F(StepTune, StepOnce) {
    for (const StepCase& c : STEP_CASES) {
        SCOPED_TRACE(c.name);
        // gtest calls SetUp once per test, not once per table row, so the loop calls it again to
        // keep one case's state out of the next.
        SetUp();
        start_frames(c.options);
        std::strcpy(status_frame_state.tune_step, c.step);
        status_frame_show(1);
        // Parks the cursor away from the fields that step_once redraws, so the two checks at the
        // end of the loop show that it is put back.
        screen_goto(30, 20);
        step_once(c.down);
        EXPECT_EQ(since_mark(), with_status_requests(c.commands));
        EXPECT_STREQ(status_frame_state.rx_freq, c.rx);
        EXPECT_EQ(screen_text(57, 7, 9), c.rx);
        EXPECT_EQ(screen_text(6, 5, 1), c.digit);
        EXPECT_EQ(screen_text(9, 5, 13), c.ch_row);
        EXPECT_EQ(screen_info().col, 30);
        EXPECT_EQ(screen_info().row, 20);
    }
}

TEST_F(StepTune, EscReturnsTheVfo) {
    start_frames({});
    status_frame_show(1);
    std::vector<std::string> rx_at_key;
    // Runs as a key is read and before that key acts, so the first entry is the starting frequency
    // and the last is what Esc found.
    con.probe = [&] { rx_at_key.push_back(screen_text(57, 7, 9)); };
    keys_paced(con, {K_UP, K_RIGHT, K_UP, K_ESC});
    step_tune();
    // Up and Right both step up, taking 14.200.00 through 15.200.00 and 16.200.00 to 17.200.00.
    // Esc then sends the starting frequency in one command instead of stepping back down.
    EXPECT_EQ(since_mark(), with_status_requests({"08 01 52 00 00", "08 01 62 00 00",
                                                  "08 01 72 00 00", "08 01 42 00 00"}));
    EXPECT_EQ(rx_at_key,
              (std::vector<std::string>{"14.200.00", "15.200.00", "16.200.00", "17.200.00"}));
    EXPECT_EQ(image_bytes(sim_image(), IMAGE_HAM_VFO_FREQ, 4), bcd_of("14.200.00"));
    EXPECT_STREQ(status_frame_state.band_rows[1].freq, "14.200.00");
    EXPECT_EQ(windows_open_count(), 0u);
}

TEST_F(StepTune, EnterKeepsTheStep) {
    start_frames({});
    status_frame_show(1);
    // Down and Left both step down, from 14.200.00 to 13.200.00 and 12.200.00. The x is no step
    // key and sends nothing, and Enter leaves without sending the old frequency.
    keys_paced(con, {K_DOWN, K_LEFT, 'x', K_ENTER});
    step_tune();
    EXPECT_EQ(since_mark(), with_status_requests({"08 01 32 00 00", "08 01 22 00 00"}));
    EXPECT_STREQ(status_frame_state.band_rows[1].freq, "12.200.00");
    EXPECT_EQ(screen_text(9, 4, 9), "12.200.00");
}

TEST_F(StepTune, EscReturnsTheChannel) {
    start_frames({"--mode", "mem", "--channel", "9"});
    status_frame_show(1);
    std::vector<std::string> window_at_key;
    // Joins two pieces of the Step-Tune window, three characters from row 15 and eight from row
    // 18, so a single string checks both.
    con.probe = [&] { window_at_key.push_back(screen_text(21, 15, 3) + screen_text(21, 18, 8)); };
    keys_paced(con, {K_UP, K_ESC});
    step_tune();
    EXPECT_EQ(window_at_key[0], "MEMmove up.");
    // Up from channel 9 wraps to 0, and Esc selects channel 9 again.
    EXPECT_EQ(since_mark(), with_status_requests({"0A 00 00 00 00", "0A 09 00 00 00"}));
    EXPECT_EQ(sim_image()[IMAGE_MEMORY_CHANNEL], 9);
    EXPECT_STREQ(status_frame_state.memory_digit, "9");
}

TEST_F(StepTune, KeysTypedWhileStepping) {
    start_frames({});
    // Three presses arrive together (auto-repeat while the radio was busy): one step.
    con.push_wait(PAUSE_MS);
    // Pushed without pauses so that all three are waiting at once. If they were handled singly,
    // the VFO would end at 17.200.00 and three commands would be logged.
    con.push_keys({K_UP, K_UP, K_UP});
    // Enter needs its own pause, otherwise it would be waiting with the repeated presses and be
    // flushed along with them.
    keys_paced(con, {K_ENTER});
    step_tune();
    EXPECT_EQ(since_mark(), with_status_requests({"08 01 52 00 00"}));
}

struct Abandoned {};
// Installed as the failure report. It throws instead of returning, so control leaves the running
// command by unwinding through it up to EXPECT_THROW.
void abandon() {
    throw Abandoned{};
}

// A link failure abandons the command (the error box's return to the menu); its window closes
// on the way and the screen beneath comes back.
TEST_F(StepTune, LinkFailureClosesTheWindows) {
    for (bool copy : {false, true}) {
        SCOPED_TRACE(copy);
        SetUp();
        start_frames({"--vanish-after", "2"});
        cat_set_failure_report(abandon);
        screen_goto(5, 16);
        // A marker on the bare screen. Finding it again after the throw shows that the screen was
        // restored, which the count of open windows alone would not.
        screen_putc('#');
        if (copy) {
            con.push_keys({'V', K_ENTER, 'M', K_ENTER});
            // Gives the VFO row a frequency other than the radio's 14.200.00 before the copy
            // starts.
            std::strcpy(status_frame_state.band_rows[1].freq, "14.300.00");
            EXPECT_THROW(copy_swap_dialog(0), Abandoned);
        } else {
            keys_paced(con, {K_UP});
            EXPECT_THROW(step_tune(), Abandoned);
        }
        EXPECT_EQ(windows_open_count(), 0u);
        EXPECT_EQ(screen_text(5, 16, 1), "#");
    }
}

struct CopyCase {
    const char* name;
    // Passed to copy_swap_dialog: 0 copies, 1 swaps.
    int mode;
    Keys keys;
    Lines commands;  // empty when only the end state is checked
};

using CopySwapSim = SimScreens;

TEST_F(CopySwapSim, SendsWhatChanged) {
    const CopyCase cases[] = {
        {"copy_vfo_to_vfo", 0, {'V', K_ENTER, 'V', K_ENTER}, {}},
        {"copy_exm_to_vfo",
         0,
         {'E', K_ENTER, 'V', K_ENTER},
         {"0A 22 00 00 00", "08 00 73 10 00", "0A 14 00 00 00"}},
        {"esc_copies_nothing", 0, {'E', K_ENTER, 'V', K_ESC, K_ESC}, {}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_frames({});
        std::strcpy(exmem_list[0].freq, "07.310.00");
        exmem_list[0].mode = 4;
        comment_set(exmem_list[0], "greeting");
        // The keys can be queued without pauses here, since the dialog does not drop waiting keys
        // as Step-Tune does.
        for (KeyCode key : c.keys) con.push_key(key);
        copy_swap_dialog(c.mode);
        // Runs for every case, so an empty list also requires that no command of the copy's own
        // was sent. For the ExMem copy, 07.310.00 goes out as 08 00 73 10 00 and mode 4 as 0A 14.
        EXPECT_EQ(since_mark(), with_status_requests(c.commands));
    }
}

TEST_F(CopySwapSim, VfoIntoMemoryChannel) {
    start_frames({});
    con.push_keys({'V', K_ENTER, 'M', K_ENTER});
    copy_swap_dialog(0);
    // Channel 0 is written through the ham VFO, whose frequency and mode come back; the radio
    // ends in VFO mode.
    EXPECT_EQ(since_mark(),
              with_status_requests({"0A 1E 00 00 00", "0A 00 00 00 00", "0A 1F 00 00 00",
                                    "08 01 42 00 00", "0A 10 00 00 00", "0A 29 00 00 00",
                                    "08 01 42 00 00", "0A 11 00 00 00", "0A 1E 00 00 00",
                                    "0A 1F 00 00 00", "08 01 42 00 00", "0A 11 00 00 00",
                                    "0A 29 00 00 00", "08 01 42 00 00", "0A 11 00 00 00",
                                    "0A 1E 00 00 00", "0A 1F 00 00 00"}));
    const simtest::Bytes image = sim_image();
    // A record starts with the mode and the band, followed by four BCD frequency bytes, here
    // 14.200.00.
    EXPECT_EQ(image_bytes(image, IMAGE_MEMORY_RECORDS, 6),
              (simtest::Bytes{1, BAND_HAM, 0x01, 0x42, 0x00, 0x00}));
    EXPECT_TRUE(image[IMAGE_FLAGS] & FLAG_VFO_MODE);
    EXPECT_STREQ(memory_table[0].freq, "14.200.00");
}

TEST_F(CopySwapSim, SwapMemoryWithExMem) {
    start_frames({"--channel", "2"});
    comment_set(memory_table[2], "channel two");
    // Chooses the ExMem entry that E stands for in the dialog, while M stands for the current
    // channel, 2.
    exmem_index = 42;
    std::strcpy(exmem_list[42].freq, "07.310.00");
    exmem_list[42].mode = 4;
    comment_set(exmem_list[42], "greeting");
    con.push_keys({'M', K_ENTER, 'E', K_ENTER});
    copy_swap_dialog(1);
    const simtest::Bytes image = sim_image();
    const int record = IMAGE_MEMORY_RECORDS + 2 * IMAGE_MEMORY_RECORD_SIZE;
    EXPECT_EQ(image_bytes(image, record, 6), (simtest::Bytes{4, BAND_HAM, 0x00, 0x73, 0x10, 0x00}));
    EXPECT_EQ(image[IMAGE_MEMORY_CHANNEL], 2);
    EXPECT_TRUE(image[IMAGE_FLAGS] & FLAG_VFO_MODE);
    EXPECT_STREQ(memory_table[2].freq, "07.310.00");
    // Compares just the length of the text, so whatever follows it in the comment field does not
    // matter.
    EXPECT_EQ(std::string(memory_table[2].comment, 8), "greeting");
    // The ExMem entry now holds what channel 2 had before the swap: 07.050.00, mode 0 and its
    // comment.
    EXPECT_STREQ(exmem_list[42].freq, "07.050.00");
    EXPECT_EQ(exmem_list[42].mode, 0);
    EXPECT_EQ(std::string(exmem_list[42].comment, 11), "channel two");
    EXPECT_EQ(std::string(status_frame_state.memory_row.comment, 8), "greeting");
}

using UpdateCommands = SimScreens;

TEST_F(UpdateCommands, RadioToImageBringsTheProgramOnline) {
    start({"--cat", "on"});
    cat_link_active = 0;  // the radio did not answer at start
    refresh_from_image();
    status_frame_show(1);
    // Still the program's own value. The radio's 14.200.00 appears in this row only after the
    // update.
    EXPECT_EQ(screen_text(9, 4, 9), "07.214.56");
    mark();
    radio_to_image_update();
    EXPECT_EQ(cat_link_active, 1);
    EXPECT_EQ(since_mark(), with_status_requests({"01 00 00 00 00"}));
    EXPECT_EQ(screen_text(9, 3, 9), "05.000.00");
    EXPECT_EQ(screen_text(9, 4, 13), "14.200.00 USB");
    EXPECT_EQ(screen_text(2, 5, 20), "CH  0  01.850.00 LSB");
    EXPECT_STREQ(memory_table[9].freq, "29.600.00");
}

TEST_F(UpdateCommands, RadioToImageSwitchesOnTheCatOfARadioThatWasOff) {
    start({"--cat", "off"});
    cat_link_active = 0;  // the radio was off at start
    radio_to_image_update();
    // The status read comes first and shows that CAT is off, then the 00 command switches it on.
    EXPECT_EQ(since_mark(), with_status_requests({"01 00 00 00 00", "00 00 00 00 00"}));
    EXPECT_EQ(ft980_driver().cat_on(), 1);
    mark();
    radio_to_image_update();  // already on: only the status read
    EXPECT_EQ(since_mark(), with_status_requests({"01 00 00 00 00"}));
}

TEST_F(UpdateCommands, RadioToImageKeepsComments) {
    start_frames({});
    comment_set(status_frame_state.band_rows[1], "ham comment");
    std::strcpy(status_frame_state.band_rows[1].freq, "07.000.00");  // not sent: overwritten
    radio_to_image_update();
    EXPECT_STREQ(status_frame_state.band_rows[1].freq, "14.200.00");
    EXPECT_EQ(std::string(status_frame_state.band_rows[1].comment, 11), "ham comment");
}

TEST_F(UpdateCommands, ImageToRadioSendsTheDifferences) {
    start_frames({});
    std::strcpy(status_frame_state.band_rows[0].freq, "07.000.00");
    image_to_radio_update();
    // Only the changed row is sent: 0A 21 selects its band, 08 00 70 00 00 carries 07.000.00, and
    // the closing 0A 22 returns the display to the ham band, as the last check confirms.
    EXPECT_EQ(since_mark(),
              with_status_requests({"01 00 00 00 00", "0A 21 00 00 00", "08 00 70 00 00",
                                    "0A 11 00 00 00", "0A 22 00 00 00"}));
    EXPECT_STREQ(status_frame_state.band_rows[0].freq, "07.000.00");
    EXPECT_EQ(sim_image()[IMAGE_DISPLAY_BAND], BAND_HAM);
}

TEST_F(UpdateCommands, AutomaticUpdateInMemoryChannels) {
    for (int automatic : {0, 1}) {
        SCOPED_TRACE(automatic);
        SetUp();
        start_frames({});
        if (automatic)
            automatic_update();
        else
            delayed_update();
        EXPECT_EQ(auto_update, automatic);
        // Channel 1's frequency (field 3), then on to its mode and out.
        con.push_keys(
            {K_DOWN, K_DOWN, K_DOWN, '0', '3', '8', '0', '0', '0', '0', K_ENTER, K_ESC, K_ESC});
        memory_channels_command();
        // Index of Enter among the pushed keys: three Downs are 0 to 2 and seven digits are 3 to
        // 9. Nothing has been sent when Enter is read. By the next key the automatic update has
        // sent the change, while the delayed one has not and sends it later, before the command
        // returns.
        const size_t enter = 10;
        EXPECT_EQ(lines_at_key[enter], 0u);
        EXPECT_EQ(lines_at_key[enter + 1] > 0, automatic == 1);
        EXPECT_GT(since_mark().size(), 0u);
        // Channel 1 is the second record, and the extra 2 skips its mode and band bytes to reach
        // the frequency.
        EXPECT_EQ(image_bytes(sim_image(), IMAGE_MEMORY_RECORDS + IMAGE_MEMORY_RECORD_SIZE + 2, 4),
                  bcd_of("03.800.00"));
    }
}

}  // namespace
