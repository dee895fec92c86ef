// The FT-757GX before its first full update, on a headless screen against radiosim ft757: the
// record knows no frequency of the radio yet, so what needs one takes the frames' rows as its
// guess, a client reads them, and no row becomes 00.000.00. A row the radio cannot tune is
// refused with a word and the frame shows a real frequency; the bottom row numbers the channels
// being written as the frames do.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "frames/frames.h"
#include "models/ft757/ft757_model.h"
#include "panel/convert.h"
#include "radio/front_panel.h"
#include "radio/model.h"
#include "radio/push.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"
#include "shell/rig_commands.h"
#include "tests/models/ft757/sim_radio.h"
#include "tests/unit/panel_fixture.h"

namespace {

StatusFrameState& s = status_frame_state;

constexpr int BOX_MESSAGE_ROW = 14;
constexpr int PROGRESS_ROW = 25;

// Keeps every text the bottom row showed, once each time it changed.
class ProgressConsole : public ProbedConsole {
public:
    std::vector<std::string> progress;
    void present() override {
        ProbedConsole::present();
        std::string row = screen_row_text(PROGRESS_ROW);
        row.erase(row.find_last_not_of(' ') + 1);
        if (!row.empty() && (progress.empty() || progress.back() != row)) progress.push_back(row);
    }
};

Lines set_freq_blocks(const Lines& blocks) {
    Lines out;
    std::copy_if(blocks.begin(), blocks.end(), std::back_inserter(out),
                 [](const std::string& b) { return b.compare(0, 2, "0A") == 0; });
    return out;
}

std::string channel_freq(int n) {
    return "1" + std::to_string(n) + ".000.00";
}

constexpr const char* VFO_A_START_BLOCK = "0A 00 30 15 56";  // 03.015.56

// The first update's frequencies: every channel from 1 to 8 at its start value, then VFO-A
// (nullptr: not written) and VFO-B.
Lines first_update_blocks(const char* vfo_a_block) {
    Lines blocks;
    for (int n = 1; n <= FT757_MEMORY_CHANNELS; ++n)
        blocks.push_back("0A 01 " + std::to_string(n) + "0 00 00");
    if (vfo_a_block) blocks.push_back(vfo_a_block);
    blocks.push_back("0A 00 72 14 56");  // VFO-B 07.214.56
    return blocks;
}

class Ft757FirstUpdate : public Ft757SimRadio {
protected:
    ProgressConsole con;

    void SetUp() override { screen_state_reset(con); }
    void TearDown() override {
        Ft757SimRadio::TearDown();
        windows_close_to(0);
        console_set(nullptr);
    }

    // The program as it stands at the menus after start-up.
    void start_program() {
        start({});
        frame_model().defaults_load();
        frame_flags = {};
        auto_update = 0;
        status_frame_show(1);
    }

    // The frequencies the radio received after the first `from` blocks of its log, once it holds
    // `count` of them and no more blocks come.
    Lines freqs_received(size_t from, size_t count) const {
        for (size_t blocks = from + count;; ++blocks) {
            const Lines all = received(blocks);
            const Lines freqs = set_freq_blocks(
                Lines(all.begin() + static_cast<long>(std::min(from, all.size())), all.end()));
            if (freqs.size() >= count || all.size() < blocks) return freqs;
            blocks = all.size();
        }
    }

    // The frames' rows other than VFO-A are still the start values.
    static void expect_start_rows() {
        EXPECT_STREQ(s.band_rows[1].freq, "07.214.56");
        EXPECT_STREQ(s.memory_row.freq, "11.000.00");
        for (int n = 1; n <= FT757_MEMORY_CHANNELS; ++n)
            EXPECT_EQ(memory_table[n - 1].freq, channel_freq(n)) << "CH " << n;
    }
};

struct GuessCase {
    const char* name;
    bool (*operation)();  // true when it reports success
    const char* block;    // the one block it sends
    const char* vfo_a;    // VFO-A afterwards
};

void PrintTo(const GuessCase& c, std::ostream* os) {
    *os << c.name;
}

const GuessCase GUESS_CASES[] = {
    {"step_tune_up", [] { return radio_driver().step_tune(0, s.tune_step) == RADIO_DONE; },
     "0A 00 40 15 56", "04.015.56"},
    {"step_tune_down", [] { return radio_driver().step_tune(1, s.tune_step) == RADIO_DONE; },
     "0A 00 20 15 56", "02.015.56"},
    {"client_set", [] { return rig_command("F 21300000").text == "RPRT 0\n"; }, "0A 02 13 00 00",
     "21.300.00"},
};

class Ft757Guesses : public Ft757FirstUpdate, public testing::WithParamInterface<GuessCase> {};

// The operation starts from the frames' VFO-A; afterwards every other row keeps its value, and
// the next "Image -> Radio Update" writes them all.
TEST_P(Ft757Guesses, TakeTheFramesRows) {
    const GuessCase& c = GetParam();
    start_program();
    ASSERT_TRUE(c.operation());
    EXPECT_EQ(received(1), Lines{c.block});
    refresh_from_image();
    EXPECT_STREQ(s.band_rows[0].freq, c.vfo_a);
    EXPECT_STREQ(s.rx_freq, c.vfo_a);
    expect_start_rows();
    image_to_radio_update();
    const Lines want = first_update_blocks(c.block);
    EXPECT_EQ(freqs_received(1, want.size()), want);
    EXPECT_EQ(failure_reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft757Guesses, testing::ValuesIn(GUESS_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

// A client reads what the frames show.
TEST_F(Ft757FirstUpdate, ClientReadsTheFrames) {
    start_program();
    EXPECT_EQ(rig_command("f").text, "3015560\n");
    EXPECT_TRUE(log().empty());
}

// The clarifier switched on in the frames for the first update: the toggle goes out, and no
// frequency from the clarifier field's start value; the field keeps showing it.
TEST_F(Ft757FirstUpdate, ClarifierOnSendsNoGuess) {
    start_program();
    s.clarifier_state = 1;
    radio_update_from_image();
    const Lines want = first_update_blocks(VFO_A_START_BLOCK);
    EXPECT_EQ(freqs_received(0, want.size()), want);
    const Lines all = log();
    EXPECT_EQ(std::count(all.begin(), all.end(), "09 00 00 00 00"), 1);
    EXPECT_EQ(sim_state()[0], 0x02);  // VFO-A, VFO mode, clarifier on
    EXPECT_EQ(s.clarifier_state, 1);
    EXPECT_STREQ(s.clarifier_freq, "07.214.56");
    EXPECT_STREQ(s.band_rows[0].freq, "03.015.56");
}

// The channels are numbered 1 to 8 on the bottom row, as in the frames.
TEST_F(Ft757FirstUpdate, ProgressNumbersTheChannelsFromOne) {
    start_program();
    image_to_radio_update();
    std::vector<std::string> writing;
    std::copy_if(con.progress.begin(), con.progress.end(), std::back_inserter(writing),
                 [](const std::string& text) { return text.compare(0, 8, "Writing ") == 0; });
    std::vector<std::string> want;
    for (int n = 1; n <= FT757_MEMORY_CHANNELS; ++n)
        want.push_back("Writing CH " + std::to_string(n) + " (" + std::to_string(n) + " of 8)");
    want.insert(want.end(), {"Writing VFO-A", "Writing VFO-B", "Writing the settings"});
    EXPECT_EQ(writing, want);
}

struct RefusalCase {
    const char* name;
    bool updated_first;  // "Image -> Radio Update" before the edit
    Lines sent;          // frequencies the edit's update sends
    const char* radio_vfo_a;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusalCase REFUSAL_CASES[] = {
    // The other rows are written; the radio's VFO-A is radiosim's own, never written.
    {"before_the_first_update", false, first_update_blocks(nullptr), "14.200.00"},
    {"after_the_first_update", true, {}, "03.015.56"},
};

class Ft757Refusals : public Ft757FirstUpdate, public testing::WithParamInterface<RefusalCase> {};

// 31.000.00 typed for VFO-A in Front Panel Control: nothing goes out for it, the box names it,
// and the frame shows the record's VFO-A, a real frequency, again.
TEST_P(Ft757Refusals, OutOfRangeRowIsRefused) {
    const RefusalCase& c = GetParam();
    start_program();
    size_t before = 0;
    if (c.updated_first) {
        image_to_radio_update();
        freqs_received(0, first_update_blocks(VFO_A_START_BLOCK).size());
        before = log().size();
    }
    std::string box;
    con.probe = [this, &box] {
        if (con.keys_left() == 1) box = screen_text(1, BOX_MESSAGE_ROW, 80);
    };
    con.push_keys({'3', '1', '0', '0', '0', '0', '0', K_ENTER, K_ESC, K_ESC, ' '});
    front_panel_control();
    EXPECT_EQ(con.keys_left(), 0u);
    EXPECT_NE(box.find("Radio did not take: VFO-A"), std::string::npos) << box;
    EXPECT_EQ(freqs_received(before, c.sent.size()), c.sent);
    EXPECT_STREQ(s.band_rows[0].freq, "03.015.56");
    EXPECT_EQ(screen_text(9, 3, 9), "03.015.56");
    expect_start_rows();
    const simtest::Bytes state = sim_state();
    ASSERT_EQ(state.size(), 42u);
    char radio_vfo_a[FREQ_TEXT_SIZE];
    bcd_to_freq_text(state.data() + 2, radio_vfo_a);
    EXPECT_STREQ(radio_vfo_a, c.radio_vfo_a);
    EXPECT_EQ(failure_reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft757Refusals, testing::ValuesIn(REFUSAL_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
