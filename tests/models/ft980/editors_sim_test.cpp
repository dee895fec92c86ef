// Front Panel Control and Memory Channels against radiosim: what goes on the wire and when, in
// Delayed and in Automatic Update.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "radio/front_panel.h"
#include "radio/memory_frame.h"
#include "tests/models/ft980/screen_fixture.h"

namespace {

using Keys = std::vector<KeyCode>;

Keys keys_down(int n, Keys then) {
    Keys keys(n, K_DOWN);
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
}

void keys_push(HeadlessConsole& con, const Keys& keys) {
    for (KeyCode key : keys) con.push_key(key);
}

const Keys LEAVE = {K_ESC, K_ESC};

struct PanelCase {
    const char* name;
    std::vector<std::string> options;  // radiosim's start, CAT on
    Keys keys;                         // ending with the double Esc
    Lines commands;                    // each answered by a status request
};

// Fields of the status panel in edit order: 0-2 GEN row, 3-5 HAM row, 6-8 CH row, 9 tune step,
// 10 band indicator, 11 channel digit, 12 FSK shift, 13 clarifier, 14 its frequency, 15 split.
const PanelCase FRONT_PANEL_CASES[] = {
    {"ham_frequency",
     {},
     keys_down(3, {'1', '4', '2', '5', '0', '0', '0', K_ENTER, K_ESC, K_ESC}),
     {"0A 22 00 00 00", "08 01 42 50 00", "0A 11 00 00 00"}},
    // Both VFOs share one mode byte: the GEN row's new mode is written with the GEN VFO, then
    // the HAM row, which now differs, takes its own mode back.
    {"gen_mode",
     {},
     keys_down(1, {K_RIGHT, K_ENTER, K_ESC, K_ESC}),
     {"0A 21 00 00 00", "08 00 50 00 00", "0A 12 00 00 00", "0A 22 00 00 00", "08 01 42 00 00",
      "0A 11 00 00 00"}},
    {"band_to_gen", {}, keys_down(10, {K_LEFT, K_ENTER, K_ESC, K_ESC}), {"0A 21 00 00 00"}},
    {"channel_7",
     {},
     keys_down(11, {'7', K_ENTER, K_ESC, K_ESC}),
     {"0A 1E 00 00 00", "0A 07 00 00 00", "0A 1F 00 00 00"}},
    {"memory_mode",
     {},
     keys_down(10, {K_RIGHT, K_RIGHT, K_ENTER, K_ESC, K_ESC}),
     {"0A 1E 00 00 00"}},
    {"fsk_shift_not_sent", {}, keys_down(12, {K_RIGHT, K_ENTER, K_ESC, K_ESC}), {}},
    {"clarifier_on", {}, keys_down(13, {K_RIGHT, K_ENTER, K_ESC, K_ESC}), {"0A 27 00 00 00"}},
    {"split_rxv", {}, keys_down(15, {K_RIGHT, K_RIGHT, K_ENTER, K_ESC, K_ESC}), {"0A 1D 00 00 00"}},
    {"split_rxm", {}, keys_down(15, {K_RIGHT, K_ENTER, K_ESC, K_ESC}), {"0A 1C 00 00 00"}},
    {"split_choice_wraps", {}, keys_down(15, {K_LEFT, K_ENTER, K_ESC, K_ESC}), {"0A 1D 00 00 00"}},
    {"comment_only", {}, keys_down(8, {'h', 'i', K_ENTER, K_ESC, K_ESC}), {}},
    {"tune_step_only", {}, keys_down(9, {'0', '0', '0', '1', K_ENTER, K_ESC, K_ESC}), {}},
};

using FrontPanel = SimScreens;

TEST_F(FrontPanel, DelayedUpdateSendsOnlyAtTheEnd) {
    for (const PanelCase& c : FRONT_PANEL_CASES) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_frames(c.options);
        keys_push(con, c.keys);
        front_panel_control();
        EXPECT_EQ(con.keys_left(), 0u);
        EXPECT_EQ(lines_at_key, std::vector<size_t>(c.keys.size(), 0));
        EXPECT_EQ(since_mark(), with_status_requests(c.commands));
    }
}

TEST_F(FrontPanel, DelayedUpdateEffects) {
    start_frames({});
    keys_push(con, keys_down(11, {'7', K_ENTER, K_ESC, K_ESC}));
    front_panel_control();
    // The CH row shows channel 7 (24.950.00 USB in the simulator); the radio is back in VFO mode.
    EXPECT_EQ(screen_text(2, 5, 20), "CH  7  24.950.00 USB");
    EXPECT_EQ(screen_text(13, 8, 1), "H");
    EXPECT_EQ(screen_text(17, 8, 1), "7");
    EXPECT_EQ(sim_image()[IMAGE_MEMORY_CHANNEL], 7);
    EXPECT_TRUE(sim_image()[IMAGE_FLAGS] & FLAG_VFO_MODE);

    SetUp();
    start_frames({});
    keys_push(con, keys_down(8, {'h', 'i', K_ENTER, K_ESC, K_ESC}));
    front_panel_control();
    EXPECT_EQ(std::string(memory_table[0].comment, 3), "hi ");
    memory_frame_show(1);
    EXPECT_EQ(screen_text(24, 10, 3), "hi ");

    SetUp();
    start_frames({});
    keys_push(con, keys_down(12, {K_RIGHT, K_ENTER, K_ESC, K_ESC}));
    front_panel_control();
    EXPECT_EQ(ft980_frame_state.fsk_shift_index, 0);
    EXPECT_EQ(screen_text(20, 8, 3), " 0 ");
}

TEST_F(FrontPanel, AutomaticUpdateSendsWhenTheFieldIsLeft) {
    start_frames({});
    memory_frame_show(1);
    auto_update = 1;
    std::vector<std::string> ham_row_at_key;
    con.probe = [this, &ham_row_at_key] {
        lines_at_key.push_back(since_mark().size());
        ham_row_at_key.push_back(screen_text(9, 4, 9));
    };
    const Keys keys = keys_down(3, {'1', '4', '2', '5', '0', '0', '0', K_ENTER, K_ESC, K_ESC});
    keys_push(con, keys);
    front_panel_control();
    const Lines sent = with_status_requests({"0A 22 00 00 00", "08 01 42 50 00", "0A 11 00 00 00"});
    // Nothing until Enter leaves the frequency field; sent before the mode field reads a key.
    const size_t enter = keys.size() - 3;
    for (size_t k = 0; k <= enter; ++k) EXPECT_EQ(lines_at_key[k], 0u) << k;
    EXPECT_EQ(lines_at_key[enter + 1], sent.size());
    EXPECT_EQ(ham_row_at_key[enter + 1], "14.250.00");
    EXPECT_EQ(since_mark(), sent);
}

// Ctrl+W accepts the field and leaves the editor at once, without the key hook: the end of the
// editor still sends the change.
TEST_F(FrontPanel, AutomaticUpdateCtrlWStillSends) {
    start_frames({});
    auto_update = 1;
    keys_push(con, keys_down(3, {'1', '4', '2', '5', '0', '0', '0', K_CTRL_W}));
    front_panel_control();
    EXPECT_EQ(since_mark(),
              with_status_requests({"0A 22 00 00 00", "08 01 42 50 00", "0A 11 00 00 00"}));
}

using MemoryChannels = SimScreens;

// Writing into a memory channel goes through the VFO: select VFO mode, set frequency and mode,
// store, put the VFO back, back to MEM mode. The frequency and the mode are each stored so.
Lines channel_3_store() {
    const Lines store = {"08 02 13 00 00", "0A 13 00 00 00", "0A 29 00 00 00",
                         "08 01 42 00 00", "0A 11 00 00 00", "0A 1E 00 00 00"};
    Lines lines = {"0A 1F 00 00 00"};
    lines.insert(lines.end(), store.begin(), store.end());
    lines.push_back("0A 1F 00 00 00");
    lines.insert(lines.end(), store.begin(), store.end());
    return lines;
}

struct ChannelEditCase {
    const char* mode;  // radiosim's --mode
    Lines commands;
};

TEST_F(MemoryChannels, EditOtherChannelRadioEndsWhereItWas) {
    Lines from_vfo = {"0A 1E 00 00 00", "0A 03 00 00 00"};
    for (const std::string& line : channel_3_store()) from_vfo.push_back(line);
    from_vfo.insert(from_vfo.end(), {"0A 05 00 00 00", "0A 1F 00 00 00"});
    Lines from_mem = {"0A 03 00 00 00"};
    for (const std::string& line : channel_3_store()) from_mem.push_back(line);
    from_mem.push_back("0A 05 00 00 00");
    const ChannelEditCase cases[] = {{"vfo", from_vfo}, {"mem", from_mem}};
    for (const ChannelEditCase& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        start_frames({"--mode", c.mode, "--channel", "5"});
        comment_set(memory_table[3], "three");
        // Channel 3's frequency is the tenth field (three per row).
        keys_push(con, keys_down(9, {'2', '1', '3', '0', '0', '0', '0', K_ENTER, K_ESC, K_ESC}));
        memory_channels_command();
        EXPECT_EQ(lines_at_key, std::vector<size_t>(lines_at_key.size(), 0));
        EXPECT_EQ(since_mark(), with_status_requests(c.commands));
        const simtest::Bytes image = sim_image();
        EXPECT_EQ(image[IMAGE_MEMORY_CHANNEL], 5);
        EXPECT_EQ(bool(image[IMAGE_FLAGS] & FLAG_VFO_MODE), std::string(c.mode) == "vfo");
        const int record = IMAGE_MEMORY_RECORDS + 3 * IMAGE_MEMORY_RECORD_SIZE;
        EXPECT_EQ(simtest::Bytes(image.begin() + record, image.begin() + record + 6),
                  (simtest::Bytes{3, BAND_HAM, 0x02, 0x13, 0x00, 0x00}));
        EXPECT_STREQ(memory_table[3].freq, "21.300.00");
        EXPECT_EQ(std::string(memory_table[3].comment, 5), "three");
        EXPECT_EQ(screen_text(2, 13, 20), "CH  3  21.300.00 CWN");
        EXPECT_STREQ(status_frame_state.memory_digit, "5");
    }
}

int lines_starting(const Lines& lines, const std::string& start) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&start](const auto& line) {
        return line.compare(0, start.size(), start) == 0;
    }));
}

// With the clarifier on or under memory tune the radio is tuned away from the channels' own
// records: the rows still show each channel's record, and an edit writes that channel alone.
TEST_F(MemoryChannels, EditWhileTunedAwayWritesOneChannel) {
    for (const char* option : {"--clarifier", "--mem-tune"}) {
        SCOPED_TRACE(option);
        SetUp();
        start_frames({"--mode", "mem", option, "on"});
        EXPECT_STREQ(memory_table[1].freq, "03.750.00");
        EXPECT_STREQ(memory_table[9].freq, "29.600.00");
        const simtest::Bytes before = sim_image();
        // Channel 0's mode, the second field: LSB to USB.
        keys_push(con, keys_down(1, {K_RIGHT, K_ENTER, K_ESC, K_ESC}));
        memory_channels_command();
        const simtest::Bytes after = sim_image();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after[IMAGE_MEMORY_RECORDS], 1);
        const int others = IMAGE_MEMORY_RECORDS + IMAGE_MEMORY_RECORD_SIZE;
        EXPECT_EQ(simtest::Bytes(after.begin() + others, after.end()),
                  simtest::Bytes(before.begin() + others, before.end()));
        // Stored twice (frequency, then mode), both into channel 0.
        EXPECT_EQ(lines_starting(since_mark(), "0A 29"), 2);
        EXPECT_EQ(lines_starting(since_mark(), "0A 00"), 1);
        EXPECT_EQ(lines_starting(since_mark(), "0A 0"), 1);
        EXPECT_EQ(screen_text(2, 11, 20), "CH  1  03.750.00 LSB");
    }
}

// A radio switched off and on has its CAT off: it answers every command and acts on none, while
// the program's image still shows the CAT on. An edit reaches the radio all the same.
class CatWentOff : public SimScreens {
protected:
    void start_cat_off(const char* state = "off") {
        start_frames({"--cat", state});
        radio_image.bytes[IMAGE_CAT_FLAG] = 1;  // as last seen before the radio went off
    }

    // The radio's CAT was switched on once, after the program found it off.
    void expect_cat_switched_on() {
        const Lines sent = since_mark();
        EXPECT_EQ(lines_starting(sent, "00 "), 1) << testing::PrintToString(sent);
        EXPECT_NE(sim_image()[IMAGE_CAT_FLAG], 0);
        EXPECT_EQ(failure_reports, 0);
    }

    std::string sim_freq(int offset) {
        const simtest::Bytes image = sim_image();
        char text[FREQ_TEXT_CHARS + 1];
        bcd_to_freq_text(image.data() + offset, text);
        return text;
    }
};

TEST_F(CatWentOff, FrontPanelEditReachesTheRadio) {
    start_cat_off();
    keys_push(con, keys_down(3, {'1', '4', '2', '5', '0', '0', '0', K_ENTER, K_ESC, K_ESC}));
    front_panel_control();
    expect_cat_switched_on();
    EXPECT_EQ(sim_freq(IMAGE_HAM_VFO_FREQ), "14.250.00");
    EXPECT_EQ(screen_text(9, 4, 9), "14.250.00");
}

TEST_F(CatWentOff, MemoryEditsReachTheRadio) {
    start_cat_off();
    // Channel 1's frequency is the fourth field, channel 2's the seventh.
    keys_push(con, keys_down(3, {'0', '3', '7', '0', '0', '0', '0', K_ENTER, K_DOWN, K_DOWN, '0',
                                 '7', '1', '0', '0', '0', '0', K_ENTER, K_ESC, K_ESC}));
    memory_channels_command();
    expect_cat_switched_on();
    EXPECT_EQ(sim_freq(IMAGE_MEMORY_RECORDS + IMAGE_MEMORY_RECORD_SIZE + 2), "03.700.00");
    EXPECT_EQ(sim_freq(IMAGE_MEMORY_RECORDS + 2 * IMAGE_MEMORY_RECORD_SIZE + 2), "07.100.00");
    EXPECT_EQ(screen_text(2, 11, 20), "CH  1  03.700.00 LSB");
    EXPECT_EQ(screen_text(2, 12, 20), "CH  2  07.100.00 LSB");
}

// A radio whose CAT does not come on takes nothing: the edit is reported, and the frame shows
// the radio's own value.
TEST_F(CatWentOff, WriteNotTakenIsReported) {
    start_cat_off("stuck");
    keys_push(con, keys_down(3, {'1', '4', '2', '5', '0', '0', '0', K_ENTER, K_ESC, K_ESC, ' '}));
    std::string box;
    con.probe = [this, &box] {
        if (con.keys_left() == 1) box = screen_text(1, 14, 80);
    };
    front_panel_control();
    EXPECT_NE(box.find("Radio did not take: HAM VFO"), std::string::npos) << box;
    EXPECT_EQ(screen_text(9, 4, 9), "14.200.00");
    EXPECT_EQ(sim_freq(IMAGE_HAM_VFO_FREQ), "14.200.00");
    EXPECT_EQ(failure_reports, 0);
}

// "Image -> Radio Update" reads the status first: the CAT is switched on before anything is
// written.
TEST_F(CatWentOff, ImageToRadioSwitchesOnBeforeWriting) {
    start_cat_off();
    std::strcpy(status_frame_state.band_rows[1].freq, "14.250.00");
    image_to_radio_update();
    EXPECT_EQ(since_mark(), with_status_requests({"01 00 00 00 00", "00 00 00 00 00",
                                                  "0A 22 00 00 00", "08 01 42 50 00",
                                                  "0A 11 00 00 00"}));
    expect_cat_switched_on();
    EXPECT_EQ(sim_freq(IMAGE_HAM_VFO_FREQ), "14.250.00");
}

}  // namespace
