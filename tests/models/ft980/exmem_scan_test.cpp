// ExMem scanning: manual and automatic, over empty and link entries, against radiosim's log;
// the scan with nothing to scan and with the link offline.
#include "memories/exmem_scan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "memories/exmem_frame.h"
#include "memories/exmem_list_ops.h"
#include "panel/error_box.h"
#include "tests/models/ft980/screen_fixture.h"

namespace {

constexpr int P = SCAN_STEP_PAUSE_MS;
constexpr int KEY_GAP_MS = 10;  // between typed keys, so none is waiting when a step begins

// One script step: a key, or (key 0) idle time.
struct Step {
    KeyCode key;
    int wait_ms;
};
using Script = std::vector<Step>;

Step idle(int ms) {
    return {KEY_NONE, ms};
}

// Keys typed one at a time.
Script paced(const std::vector<KeyCode>& keys) {
    Script script;
    for (KeyCode key : keys) {
        script.push_back(idle(KEY_GAP_MS));
        script.push_back({key, 0});
    }
    return script;
}

// Offline the idle time passes on the clock. Online the radio paces automatic scanning: an
// idle of n pauses lets n steps go by, one at each check for a waiting key.
void script_push(HeadlessConsole& con, const Script& script, bool online) {
    for (const Step& step : script)
        if (step.key != KEY_NONE)
            con.push_key(step.key);
        else if (online && step.wait_ms >= P)
            con.push_polls(step.wait_ms / P);
        else
            con.push_wait(step.wait_ms);
}

void entry_set(int index, const char* freq, int mode, const char* comment) {
    std::strcpy(exmem_list[index].freq, freq);
    exmem_list[index].mode = mode;
    comment_set(exmem_list[index], comment);
}

// Entry 0 the greeting (07.310.00 AMW), 3 and 7 used, optionally 5 a link to the empty entry 2.
void list_fill(bool link) {
    exmem_init();
    entry_set(3, "03.550.00", 0, "three");
    entry_set(7, "14.070.00", 3, "seven");
    if (link) entry_set(5, "18.100.00", 1, "^2 back to two");
}

// The blocks that put a frequency and mode on the radio in VFO mode: set frequency, then set
// mode, whose command block keeps the frequency's last three parameter bytes.
Lines tune_lines(const char* freq, int mode) {
    uint8_t bcd[4];
    freq_text_to_bcd(freq, bcd);
    char set_freq[15], set_mode[15];
    std::snprintf(set_freq, sizeof set_freq, "08 %02X %02X %02X %02X", bcd[0], bcd[1], bcd[2],
                  bcd[3]);
    std::snprintf(set_mode, sizeof set_mode, "0A %02X 00 00 00", 16 + mode);
    return with_status_requests({set_freq, set_mode});
}

const Lines SELECT_VFO = with_status_requests({"0A 1F 00 00 00"});

// What a scan sends: VFO mode, then each entry tuned in turn, then what Esc sends.
Lines scan_lines(const std::vector<int>& tuned, const Lines& after) {
    Lines lines = SELECT_VFO;
    for (int index : tuned) {
        Lines tune = tune_lines(exmem_list[index].freq, exmem_list[index].mode);
        lines.insert(lines.end(), tune.begin(), tune.end());
    }
    lines.insert(lines.end(), after.begin(), after.end());
    return lines;
}

struct ScanCase {
    const char* name;
    int mode;   // 0 manual, 1 auto
    bool link;  // entry 5 links to entry 2
    Script script;
    std::vector<int> tuned;  // entries sent, in order; the last stays current
};

const ScanCase SCAN_CASES[] = {
    {"manual_down_wraps",
     0,
     false,
     paced({K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_ENTER}),
     {0, 3, 7, 0, 3}},
    {"manual_up", 0, false, paced({K_UP, K_UP, K_UP, K_ENTER}), {0, 7, 3, 0}},
    {"manual_left_and_right", 0, false, paced({K_LEFT, K_LEFT, K_RIGHT, K_ENTER}), {0, 3, 7, 3}},
    {"manual_other_keys_ignored", 0, false, paced({'x', K_DOWN, K_F1, K_ENTER}), {0, 3}},
    {"manual_link_down",
     0,
     true,
     paced({K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_ENTER}),
     {0, 3, 5, 2, 3}},
    {"manual_link_up", 0, true, paced({K_UP, K_UP, K_UP, K_UP, K_ENTER}), {0, 7, 5, 2, 0}},
    {"manual_keys_typed_ahead_dropped",
     0,
     false,
     {idle(KEY_GAP_MS), {K_DOWN, 0}, {K_DOWN, 0}, {K_DOWN, 0}, idle(KEY_GAP_MS), {K_ENTER, 0}},
     {0, 3}},
    {"auto_runs_on",
     1,
     false,
     {{K_DOWN, 0}, idle(4 * P + P / 2), {K_ENTER, 0}},
     {0, 3, 7, 0, 3, 7}},
    {"auto_reverses",
     1,
     false,
     {{K_DOWN, 0}, idle(2 * P + P / 2), {K_UP, 0}, idle(P + P / 2), {K_ENTER, 0}},
     {0, 3, 7, 0, 7, 3}},
    {"auto_waits_for_the_first_key", 1, false, {idle(5 * P), {K_DOWN, 0}, {K_ENTER, 0}}, {0, 3}},
    {"auto_other_key_holds",
     1,
     false,
     {{K_DOWN, 0}, idle(P + P / 2), {'x', 0}, idle(5 * P), {K_ENTER, 0}},
     {0, 3, 7}},
    {"auto_link", 1, true, {{K_LEFT, 0}, idle(3 * P + P / 2), {K_ENTER, 0}}, {0, 3, 5, 2, 3}},
};

class ExMemScan : public SimScreens {
protected:
    std::vector<std::string> digits_at_key;  // the frame's index whenever a key was waited for
    std::vector<std::string> box_at_key;     // row 14 of the scan box then

    void SetUp() override {
        SimScreens::SetUp();
        digits_at_key.clear();
        box_at_key.clear();
    }

    void scan(int mode, const Script& script) {
        con.probe = [this] {
            digits_at_key.push_back(screen_text(5, 21, 2));
            box_at_key.push_back(screen_text(1, 14, 35));
        };
        script_push(con, script, true);
        exmem_frame_show(1);
        exmem_scan(mode);
    }

    static std::string digits_of(int index) {
        return {static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10)};
    }
};

TEST_F(ExMemScan, Order) {
    for (const ScanCase& c : SCAN_CASES) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_frames({});
        list_fill(c.link);
        const std::string row14 = screen_row_text(14);
        scan(c.mode, c.script);
        EXPECT_EQ(since_mark(), scan_lines(c.tuned, {}));
        const int last = c.tuned.back();
        EXPECT_EQ(exmem_index, last);
        EXPECT_EQ(screen_text(5, 21, 2), digits_of(last));
        EXPECT_EQ(screen_text(9, 21, 9), exmem_list[last].freq);
        EXPECT_EQ(con.keys_left(), 0u);
        // The box is shown while the scan runs, and the screen under it comes back.
        ASSERT_FALSE(box_at_key.empty());
        EXPECT_NE(box_at_key[0].find(c.mode ? "AutoScan Exmems" : "ManualScan Exmems"),
                  std::string::npos);
        EXPECT_EQ(windows_open_count(), 0u);
        EXPECT_EQ(screen_row_text(14), row14);
        EXPECT_EQ(failure_reports, 0);
    }
}

// Manual scanning shows each entry tuned before it reads the next key.
TEST_F(ExMemScan, ManualShowsEachEntryAtItsKey) {
    start_frames({});
    list_fill(true);
    scan(0, paced({K_DOWN, K_DOWN, K_DOWN, K_DOWN, K_ENTER}));
    EXPECT_EQ(digits_at_key, (std::vector<std::string>{"00", "03", "05", "02", "03"}));
}

// Enter keeps the radio on the entry reached.
TEST_F(ExMemScan, EnterKeepsTheEntry) {
    start_frames({});
    list_fill(false);
    scan(0, paced({K_DOWN, K_ENTER}));
    const simtest::Bytes image = sim_image();
    uint8_t bcd[4];
    freq_text_to_bcd("03.550.00", bcd);
    EXPECT_EQ(
        simtest::Bytes(image.begin() + IMAGE_DISPLAY_FREQ, image.begin() + IMAGE_DISPLAY_FREQ + 4),
        simtest::Bytes(bcd, bcd + 4));
    EXPECT_EQ(image[IMAGE_DISPLAY_MODE], 0);
}

struct EscCase {
    const char* name;
    int mode;
    Script script;
    std::vector<int> tuned;
};

const EscCase ESC_CASES[] = {
    {"manual", 0, paced({K_DOWN, K_DOWN, K_ESC}), {0, 3, 7}},
    {"manual_at_once", 0, paced({K_ESC}), {0}},
    {"auto", 1, {{K_UP, 0}, idle(2 * P + P / 2), {K_ESC, 0}}, {0, 7, 3, 0}},
};

// Esc puts back the frequency and mode the radio displayed once the scan had switched it to VFO
// mode; the radio stays in VFO mode.
TEST_F(ExMemScan, EscRestoresTheRadio) {
    for (const EscCase& c : ESC_CASES) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_frames({"--mode", "mem", "--channel", "5", "--band", "ham", "--ham-freq", "14.250.00",
                      "--vfo-mode", "USB"});
        list_fill(false);
        scan(c.mode, c.script);
        EXPECT_EQ(since_mark(), scan_lines(c.tuned, tune_lines("14.250.00", 1)));
        const simtest::Bytes image = sim_image();
        uint8_t bcd[4];
        freq_text_to_bcd("14.250.00", bcd);
        EXPECT_EQ(simtest::Bytes(image.begin() + IMAGE_HAM_VFO_FREQ,
                                 image.begin() + IMAGE_HAM_VFO_FREQ + 4),
                  simtest::Bytes(bcd, bcd + 4));
        EXPECT_EQ(image[IMAGE_VFO_MODE], 1);
        EXPECT_NE(image[IMAGE_FLAGS] & FLAG_VFO_MODE, 0);
        // The frame stays on the entry reached; only the radio went back.
        EXPECT_EQ(exmem_index, c.tuned.back());
    }
}

// A link failure abandons the scan through the return to the menu; the box is closed on the way.
TEST_F(ExMemScan, RadioFailureClosesTheBox) {
    // Blocks 1-2: the status read at start; 3-4 VFO mode; 5-8 entry 0. The first step fails.
    start_frames({"--wrong-echo-after", "8"});
    list_fill(false);
    cat_set_failure_report([] { throw MenuReturn{}; });
    const std::string row14 = screen_row_text(14);
    EXPECT_THROW(scan(0, paced({K_DOWN, K_ENTER})), MenuReturn);
    EXPECT_EQ(since_mark(), scan_lines({0}, Lines(CAT_TRIES, "08 00 35 50 00")));
    EXPECT_EQ(windows_open_count(), 0u);
    EXPECT_EQ(screen_row_text(14), row14);
}

// Offline: no radio traffic at all, the same steps.
class ExMemScanOffline : public OfflineScreens {
protected:
    void SetUp() override {
        OfflineScreens::SetUp();
        exmem_init();
    }
};

// Nothing to scan: both commands return at once without the box or a key read, and the frames
// are redrawn.
TEST_F(ExMemScanOffline, NothingToScan) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        for (ExMemEntry& entry : exmem_list) comment_set(entry, "~");
        exmem_index = 42;
        status_frame_show(1);
        screen_goto(9, 3);
        screen_write("scribble");
        exmem_scan(mode);
        EXPECT_EQ(screen_text(9, 3, 9), status_frame_state.band_rows[0].freq);
        EXPECT_EQ(exmem_index, 42);
        EXPECT_EQ(windows_open_count(), 0u);
        EXPECT_EQ(con.presents(), 0);  // no key was waited for
    }
}

// Without a radio the steps still come one pause apart instead of all at once.
TEST_F(ExMemScanOffline, AutoScanIsPaced) {
    entry_set(3, "03.550.00", 0, "three");
    entry_set(7, "14.070.00", 3, "seven");
    script_push(con, {{K_DOWN, 0}, idle(2 * P + P / 2), {K_ENTER, 0}}, false);
    exmem_scan(1);
    EXPECT_EQ(exmem_index, 0);  // 0, then 3 at the key, 7 and 0 after a pause each
    EXPECT_EQ(con.now_ms(), 2 * P + P / 2);
}

}  // namespace
