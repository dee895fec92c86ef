// "Write Log Entry": the records appended to SESSION.LOG, byte for byte, and the failures that
// leave the log as it was.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "panel/keyboard.h"
#include "quicklog/log_entry.h"
#include "quicklog/quicklog_frame.h"
#include "quicklog/session_log.h"
#include "tests/models/ft980/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string golden(const char* name) {
    const std::string bytes = file_bytes(fs::path(TEST_DATA_DIR) / name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

std::vector<std::string> directory_names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename());
    return names;
}

bool entries_equal(const LogEntry& a, const LogEntry& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Each test in a directory of its own, which is the current directory while it runs.
class SessionLog : public ShellTest {
protected:
    fs::path dir, home;

    void SetUp() override {
        ShellTest::SetUp();
        log_entry = log_entry_initial();
        std::string pattern = (fs::temp_directory_path() / "session-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        home = fs::current_path();
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(home);
        fs::remove_all(dir);
        ShellTest::TearDown();
    }

    // An FM contact with every field typed by hand.
    static void fm_entry_set() {
        LogEntry& e = log_entry;
        log_text_set(e.date, "12/31/99");
        std::strcpy(e.frequency, "29.600.00");
        e.mode = 7;
        log_text_set(e.power, "50 W");
        log_text_set(e.time_on, "23:58");
        log_text_set(e.time_off, "23:59");
        log_text_set(e.station, "Vard/Yaesu USA");
        log_text_set(e.rst_sent, "5-9-9");
        log_text_set(e.rst_received, "5-9-9");
        e.qsl_state = 3;
        log_text_set(e.qsl_text, "QSL direct, SASE enclosed");
        log_text_set(e.remark, "");
    }

    // The box's line for errno value `error` where the error box centres it: row 14, from
    // column 39 less half its length.
    static bool box_shows(const Screen& s, int error) {
        const std::string text = std::string("SESSION.LOG:") + std::strerror(error);
        const size_t col = 39 - text.size() / 2;
        return screen_row(s, 14).substr(col - 1, text.size()) == text &&
               screen_row(s, 14).substr(col - 2, 1) == " " &&
               screen_row(s, 14).substr(col - 1 + text.size(), 1) == " ";
    }
    // The screen shown while the box waited for its key.
    const Screen& box_screen() { return first_showing("Press a key to continue."); }
};

TEST_F(SessionLog, AContactTypedInFullGoesIntoANewLog) {
    std::tm t{};
    t.tm_year = 89;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    con.set_local_time(t);
    std::strcpy(status_frame_state.rx_freq, "14.250.00");
    status_frame_state.rx_mode = 1;
    con.push_keys({K_ENTER, K_ENTER, K_ENTER});  // date, frequency and mode from the update
    con.push_text("100W");
    con.push_keys({K_ENTER, K_ENTER});
    con.push_text("0912");
    con.push_key(K_ENTER);
    con.push_text("K1ABC");
    con.push_key(K_ENTER);
    con.push_text("579");
    con.push_key(K_ENTER);
    con.push_text("589");
    con.push_keys({K_ENTER, K_RIGHT, K_ENTER});
    con.push_text("QSL via the bureau");
    con.push_key(K_ENTER);
    con.push_text("Antenna: three-element beam at 12 m");
    con.push_key(K_ENTER);
    log_entry_create();
    ASSERT_EQ(con.keys_left(), 0u);

    log_entry_write();
    const std::string log = file_bytes("SESSION.LOG");
    EXPECT_EQ(log.size(), 230u);
    EXPECT_EQ(log, golden("session_usb.log"));
    EXPECT_EQ(index_showing("Press a key to continue."), -1);  // nothing shown on success
}

TEST_F(SessionLog, AnFmRecordIsOneByteShorter) {
    fm_entry_set();
    log_entry_write();
    const std::string log = file_bytes("SESSION.LOG");
    EXPECT_EQ(log.size(), 229u);
    EXPECT_EQ(log, golden("session_fm.log"));
    EXPECT_EQ(log.find("\r\n"), 75u);
}

TEST_F(SessionLog, WritingAgainAppendsTheSameRecordAndKeepsTheEntry) {
    fm_entry_set();
    const LogEntry before = log_entry;
    log_entry_write();
    log_entry_write();
    EXPECT_EQ(file_bytes("SESSION.LOG"), golden("session_fm.log") + golden("session_fm.log"));
    EXPECT_TRUE(entries_equal(log_entry, before));
}

TEST_F(SessionLog, BlankFieldsAreWrittenAsBlanks) {
    con.push_keys({KEY_ABORT});
    log_entry_create();
    log_entry_write();
    const std::string log = file_bytes("SESSION.LOG");
    ASSERT_EQ(log.size(), 230u);  // the start mode has a three-letter name
    const std::string blanks = std::string(73, ' ') + "\r\n";
    EXPECT_EQ(log.substr(78), blanks + blanks + "\r\n");
    EXPECT_EQ(log.substr(25, 6), "      ");  // power: five blanks and the separator
    EXPECT_EQ(log.substr(43, 16), std::string(16, ' '));
}

TEST_F(SessionLog, AnUnknownModeIsWrittenWithoutAName) {
    fm_entry_set();
    log_entry.mode = -1;  // what the refresh stores for a mode byte it cannot map
    const std::string record = log_record_text(log_entry);
    EXPECT_EQ(record.substr(0, 26), "12/31/99 29.600.00    50 W");
}

// A log that cannot take the record: the box names the file and the system's reason, the log
// is left as it was and the entry is kept.
struct LogFailure {
    const char* name;
    std::function<void()> prepare;  // in the test's directory
    int error;
};

class SessionLogFailure : public SessionLog, public testing::WithParamInterface<LogFailure> {};

TEST_P(SessionLogFailure, ShowsTheBoxAndLeavesTheLogAlone) {
    GetParam().prepare();
    fm_entry_set();
    const LogEntry before = log_entry;
    const std::vector<std::string> names = directory_names(dir);
    status_frame_show(1);
    const Screen screen_before = screen_cells();
    con.push_key(' ');
    log_entry_write();
    EXPECT_TRUE(box_shows(box_screen(), GetParam().error));
    EXPECT_EQ(screen_cells(), screen_before);  // the box is gone after the key
    EXPECT_TRUE(entries_equal(log_entry, before));
    EXPECT_EQ(directory_names(dir), names);  // nothing written beside it
}

INSTANTIATE_TEST_SUITE_P(
    Log, SessionLogFailure,
    testing::Values(LogFailure{"IsADirectory", [] { fs::create_directory("SESSION.LOG"); }, EISDIR},
                    LogFailure{"OnAFullDevice",
                               [] { fs::create_symlink("/dev/full", "SESSION.LOG"); }, ENOSPC}),
    [](const testing::TestParamInfo<LogFailure>& test_info) { return test_info.param.name; });

TEST_F(SessionLog, AFailureInsideTheMenuReturnsToIt) {
    fs::create_directory("SESSION.LOG");
    menu_return_armed = 1;
    con.push_key(' ');
    EXPECT_THROW(log_entry_write(), MenuReturn);
    EXPECT_TRUE(fs::is_empty("SESSION.LOG"));
}

// Permission bits do not stop root, so the write runs in a child that gives root up first.
TEST_F(SessionLog, AReadOnlyLogShowsThePermissionTextAndStaysUntouched) {
    const std::string earlier = golden("session_fm.log");
    std::ofstream("SESSION.LOG", std::ios::binary) << earlier;
    fs::permissions("SESSION.LOG",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    constexpr int NOBODY = 65534, SHOWN = 0, NOT_SHOWN = 1, STILL_ROOT = 2;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0 || geteuid() == 0))
            _exit(STILL_ROOT);
        con.push_key(' ');
        log_entry_write();
        _exit(!at_key.empty() && box_shows(at_key.back(), EACCES) ? SHOWN : NOT_SHOWN);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == STILL_ROOT) GTEST_SKIP() << "cannot give up root to test";
    EXPECT_EQ(WEXITSTATUS(status), SHOWN) << "no box with " << std::strerror(EACCES);
    EXPECT_EQ(file_bytes("SESSION.LOG"), earlier);
}

// A file size limit stops the write part-way, as a disk that fills up during the record does;
// the part already written is taken back.
TEST_F(SessionLog, ARecordCutShortIsTakenBack) {
    const std::string earlier = golden("session_usb.log");
    std::ofstream("SESSION.LOG", std::ios::binary) << earlier;
    fm_entry_set();
    con.push_key(' ');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < 400) GTEST_SKIP();
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &old), 0);
    rlimit limit = saved;
    limit.rlim_cur = earlier.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    log_entry_write();
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_TRUE(box_shows(box_screen(), EFBIG));
    EXPECT_EQ(file_bytes("SESSION.LOG"), earlier);
}

}  // namespace
