// The FT-767GX's push against radiosim ft767: the blocks it sends in the order of its settings,
// what its check names as not taken (only what the radio's status shows for a write, at what the
// write sends), the frames left alone when nothing went out with the CAT off, a port that cannot
// be opened at the CAT switch-on, and the CAT switched on first after the link was lost.
#include "radio/push.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstring>
#include <string>

#include "cat/radio_job.h"
#include "cat/serial_port.h"
#include "models/ft767/ft767_driver.h"
#include "models/ft767/ft767_model.h"
#include "radio/frame_state.h"
#include "radio/model.h"
#include "radio/status_frame.h"
#include "radio/update_modes.h"
#include "tests/models/ft767/sim_radio.h"

namespace {

const std::string CAT_ON = "00 00 00 00 00", CAT_OFF = "00 01 00 00 00";
const std::string READ_STATUS = "01 00 00 00 00";

StatusFrameState& s = status_frame_state;

// The radio as the program leaves it between commands (its CAT off), the frames loaded from it.
class Ft767Push : public Ft767SimRadio {
protected:
    void start_loaded(const Options& options) {
        start_synced(options);
        frame_model().defaults_load();
        refresh_from_image();
        mark();
    }
};

struct PushCase {
    const char* name;
    Options options;
    void (*edit)();       // what the operator typed
    Lines sent;           // commands, each followed by a status request
    const char* refused;  // what the check names as not taken
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

const Options TWO_METRES = {"--modules", "2m"};
constexpr int MODE_FM = 4, TONE_C91_5 = 41;

const PushCase PUSH_CASES[] = {
    // The text conversion keeps no 10 Hz digit after three MHz digits: the radio holds what
    // was sent.
    {"clarifier_freq_as_sent",
     {"--modules", "2m", "--clarifier", "on", "--vfo-a-freq", "145.200.00"},
     [] { std::strcpy(s.clarifier_freq, "145.234.56"); },
     {CAT_ON, "08 14 52 34 50", CAT_OFF},
     ""},
    {"clarifier_freq_two_mhz_digits",
     {"--clarifier", "on"},
     [] { std::strcpy(s.clarifier_freq, "014.234.56"); },
     {CAT_ON, "08 01 42 34 56", CAT_OFF},
     ""},
    // A row keeps every digit; the selector goes back to VFO-A after VFO-B was written.
    {"vfo_row_every_digit",
     TWO_METRES,
     [] { std::strcpy(s.band_rows[1].freq, "145.234.56"); },
     {CAT_ON, "09 01 00 00 00", "08 14 52 34 56", "0A 10 00 00 00", "0C 12 30 00 00",
      "09 00 00 00 00", CAT_OFF},
     ""},
    // The clarifier off around the row and on again, then back at the frame's frequency; the
    // row is VFO-A's record while the clarifier is what is displayed.
    {"vfo_row_with_the_clarifier_on",
     {"--clarifier", "on"},
     [] { std::strcpy(s.band_rows[0].freq, "014.250.00"); },
     {CAT_ON, "0A 40 00 00 00", "09 00 00 00 00", "08 01 42 50 00", "0A 11 00 00 00",
      "0C 08 85 00 00", "0A 40 00 00 00", "08 01 42 00 00", CAT_OFF},
     ""},
    // A channel changes through the VFO between the brackets; then the frame's channel and VFO
    // mode again.
    {"memory_row_through_the_bracket",
     TWO_METRES,
     [] {
         std::strcpy(memory_table[3].freq, "145.310.00");
         memory_table[3].mode = MODE_FM;
         memory_table[3].tone = TONE_C91_5;
     },
     {CAT_ON, "09 02 00 00 00", "0A 03 00 00 00", "09 00 00 00 00", "0A 70 00 00 00",
      "08 14 53 10 00", "0A 14 00 00 00", "0C 91 50 01 00", "0A 70 00 00 00", "09 02 00 00 00",
      "09 02 00 00 00", "0A 00 00 00 00", "09 00 00 00 00", CAT_OFF},
     ""},
    // A band the radio has no module for: it does not tune there, and the status read says so.
    {"untunable_row_named",
     {"--modules", "none"},
     [] { std::strcpy(s.band_rows[0].freq, "435.000.00"); },
     {CAT_ON, "09 00 00 00 00", "08 43 50 00 00", "0A 11 00 00 00", "0C 08 85 00 00", READ_STATUS,
      CAT_OFF},
     "VFO-A"},
    // Split, clarifier, then coverage.
    {"coverage_last",
     {},
     [] {
         s.split_index = 1;
         s.clarifier_state = 1;
         s.coverage_index = 1;
     },
     {CAT_ON, "0A 30 00 00 00", "0A 40 00 00 00", "0A 21 00 00 00", CAT_OFF},
     ""},
    {"clarifier_freq_before_coverage",
     {"--clarifier", "on"},
     [] {
         std::strcpy(s.clarifier_freq, "014.201.00");
         s.coverage_index = 1;
     },
     {CAT_ON, "08 01 42 01 00", "0A 21 00 00 00", CAT_OFF},
     ""},
    // The radio in MEM mode keeps its split; nothing was asked, nothing goes out.
    {"mem_mode_with_split_on", {"--mode", "mem", "--split", "on"}, [] {}, {}, ""},
};

class Ft767PushCases : public Ft767Push, public testing::WithParamInterface<PushCase> {};

TEST_P(Ft767PushCases, SendsAndNames) {
    const PushCase& c = GetParam();
    start_loaded(c.options);
    c.edit();
    EXPECT_EQ(radio_push_checked(), c.refused);
    EXPECT_EQ(since_mark(), with_status_requests(c.sent));
    EXPECT_EQ(failure_reports, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Ft767PushCases, testing::ValuesIn(PUSH_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

// With the CAT off, a push that writes nothing sends nothing and leaves the frames as typed;
// one that writes loads them from the radio afterwards.
TEST_F(Ft767Push, FramesLoadOnlyAfterTraffic) {
    struct Case {
        const char* name;
        void (*edit)();
        Lines sent;
        const char* clarifier_shown;
    };
    const Case cases[] = {
        {"clarifier_off_freq_typed",
         [] { std::strcpy(s.clarifier_freq, "007.100.00"); },
         {},
         "007.100.00"},
        {"with_a_row_written",
         [] {
             std::strcpy(s.clarifier_freq, "007.100.00");
             std::strcpy(s.band_rows[0].freq, "014.250.00");
         },
         {CAT_ON, "09 00 00 00 00", "08 01 42 50 00", "0A 11 00 00 00", "0C 08 85 00 00", CAT_OFF},
         "014.200.00"},  // the radio's, which the clarifier took from VFO-A at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_loaded({});
        c.edit();
        radio_update_from_image();
        EXPECT_EQ(since_mark(), with_status_requests(c.sent));
        EXPECT_STREQ(s.clarifier_freq, c.clarifier_shown);
        TearDown();
    }
}

// A port that cannot be opened when the CAT is switched on: the timeout report once, nothing
// sent; at start-up also when the shell's own open already failed.
TEST_F(Ft767Push, PortThatCannotOpenIsReported) {
    struct Case {
        const char* name;
        int link_before;  // cat_link_active as the caller leaves it
        int (*work)();
        int result;
    };
    const Case cases[] = {
        {"start", 0, [] { return radio_driver().start(); }, RADIO_FAILED},
        {"switch_on", 1, [] { return ft767_driver().cat_switch(1); }, RADIO_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({});
        serial_restore_uart(PORT);
        setenv("TORVA_COM2", "/nonexistent/torva-ft767", 1);
        cat_link_active = c.link_before;
        EXPECT_EQ(c.work(), c.result);
        EXPECT_EQ(failure_reports, 1);
        EXPECT_EQ(since_mark(), Lines{});
        TearDown();
    }
}

struct LinkLost {};

// The radio's device goes away in the middle of a push and a new radio (its CAT off) comes back
// behind the same name: "Radio -> Image Update" switches the CAT on before it reads.
TEST_F(Ft767Push, AfterALostLinkTheCatGoesOnFirst) {
    start({"--vanish-after", "6"});
    simtest::SimTempDir dir;
    const std::string name = port_through_link();
    ASSERT_EQ(ft767_driver().read_status(), RADIO_DONE);  // blocks 1 and 2
    frame_model().defaults_load();
    refresh_from_image();
    std::strcpy(s.band_rows[0].freq, "014.250.00");  // CAT on, VFO-A, then the frequency is lost
    cat_set_failure_report([] { throw LinkLost{}; });
    EXPECT_THROW(radio_push_checked(), LinkLost);
    cat_set_failure_report(count_failure);

    sim_->stop();
    simtest::SimProcess again({"--log", dir.path("log"), "--state", dir.path("state")}, "ft767");
    ASSERT_TRUE(again.started());
    relink(name, again.device());

    radio_to_image_update();
    EXPECT_EQ(simtest::sim_file_lines(dir.path("log")),
              with_status_requests({CAT_ON, READ_STATUS, CAT_OFF}));
    EXPECT_EQ(failure_reports, 0);
    EXPECT_STREQ(s.band_rows[0].freq, "014.200.00");
}

// A program that ends while work holds the radio (a termination signal in Step-Tune or in the
// middle of a push) switches the CAT off on its way out, as the work's end would have.
TEST_F(Ft767Push, AnEndInTheMiddleOfWorkSwitchesTheCatOff) {
    start_loaded({});
    const pid_t child = fork();
    if (child == 0) {
        serial_save_uart(PORT);
        RadioJob job;  // the CAT on
        raise(SIGTERM);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    const Lines want = {CAT_ON, STATUS_REQUEST_LINE, CAT_OFF};  // the last one unanswered
    simtest::sim_wait_lines(sim_log_path(), log().size() - since_mark().size() + want.size(),
                            2000);
    EXPECT_EQ(since_mark(), want);
    EXPECT_EQ(sim_image()[FT767_IMAGE_FLAGS] & FT767_FLAG_CAT_ON, 0);
}

}  // namespace
