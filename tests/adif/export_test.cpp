// The command torva-adif: its files, its reports and exit status, and the failures that leave
// every file as it was.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "adif/adif_export.h"
#include "memories/safe_file.h"
#include "tests/adif/adi_reader.h"
#include "tests/adif/model_log.h"

namespace fs = std::filesystem;

namespace {

// Runs the exporter on small logs made by the QuickLog's own writer and checks the exit status,
// both text streams and the directory afterwards. A test builds a log with calls_log, passes its
// arguments through run to adif_export_main, and reads the result back with adi_read. The streams
// belong to the fixture and gather text over several runs, so err is cleared before a later report
// is compared. The last test starts the built program instead, through a shell.
constexpr const char* USAGE = "usage: torva-adif [--force] [SESSION.LOG [OUT.adi | -]]\n";

std::string kept_text(const std::string& name) {
    return "torva-adif: " + name + " exists; nothing written (--force replaces it)\n";
}

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void file_write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// One record for each call, in order, with the default texts of EntryTexts apart from the station.
// Mode index 1 is USB on the FT-980. A record takes four lines of the log, which the line numbers
// expected in the skip reports rest on.
std::string calls_log(std::initializer_list<const char*> calls) {
    std::string log;
    for (const char* call : calls) {
        EntryTexts texts;
        texts.station = call;
        log += model_record(model_named("FT980"), texts, 1);
    }
    return log;
}

std::vector<std::string> calls_of(const std::string& adif) {
    std::vector<std::string> calls;
    for (const AdiFields& fields : adi_read(adif).records) calls.push_back(fields.at("CALL"));
    return calls;
}

// Each test in a directory of its own, which is the current directory while it runs.
class AdifExport : public testing::Test {
protected:
    // home is read while the fixture is constructed, before SetUp moves to the new directory, so
    // TearDown can go back to it.
    fs::path dir, home = fs::current_path();
    std::ostringstream out, err;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "torva-adif-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's in the string's own buffer, so pattern
        // holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::current_path(dir);
    }
    void TearDown() override {
        // A writer set by a test would outlive its fixture, so it is reset here, also after a
        // failed check.
        safe_file_set_writer(nullptr);
        // Leave the directory before it is removed: the next fixture asks for the current path,
        // which fails once that directory is gone.
        fs::current_path(home);
        fs::remove_all(dir);
    }

    int run(std::vector<std::string> args) { return adif_export_main(args, out, err); }

    // Sorted because directory iteration has no fixed order. Comparing the entire list shows that
    // no temporary file was left behind. fs::relative resolves symbolic links, so link.adi is
    // listed under its target's name.
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
            list.push_back(fs::relative(e.path(), dir).string());
        std::sort(list.begin(), list.end());
        return list;
    }
};

TEST_F(AdifExport, SessionLogHereToSessionAdiBesideIt) {
    const std::string log = calls_log({"K1AAA", "K2BBB"});
    file_write("SESSION.LOG", log);
    EXPECT_EQ(run({}), ADIF_EXIT_DONE);
    EXPECT_EQ(err.str(), "SESSION.adi: 2 records written\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(calls_of(file_bytes("SESSION.adi")), (std::vector<std::string>{"K1AAA", "K2BBB"}));
    EXPECT_EQ(file_bytes("SESSION.LOG"), log);
    EXPECT_EQ(names(), (std::vector<std::string>{"SESSION.LOG", "SESSION.adi"}));
}

// The mode expected is 0666 without the bits of the mask 027, which is 0640. A file created as
// private, 0600, and then renamed into place would fail here.
TEST_F(AdifExport, ANewFileHasTheUsualPermissions) {
    file_write("SESSION.LOG", calls_log({"K1AAA"}));
    const mode_t mask = umask(027);
    const int status = run({});
    // The mask belongs to the process, so it is put back before the checks and the later tests.
    umask(mask);
    EXPECT_EQ(status, ADIF_EXIT_DONE);
    EXPECT_EQ(fs::status("SESSION.adi").permissions(), fs::perms(0640));
}

TEST_F(AdifExport, ANamedLogGivesItsNameWithAdi) {
    fs::create_directory("logs");
    file_write("logs/day1.log", calls_log({"K1AAA"}));
    EXPECT_EQ(run({"logs/day1.log"}), ADIF_EXIT_DONE);
    EXPECT_EQ(err.str(), "logs/day1.adi: 1 record written\n");
    EXPECT_EQ(calls_of(file_bytes("logs/day1.adi")), std::vector<std::string>{"K1AAA"});
}

struct KeptCase {
    const char* name;
    std::vector<std::string> args;
    const char* output;  // the file that is there before
};

// An existing output, also one reached through a symbolic link, is left as it was.
TEST_F(AdifExport, AnExistingOutputIsKeptWithoutForce) {
    const KeptCase cases[] = {
        {"Default", {}, "SESSION.adi"},
        {"Named", {"SESSION.LOG", "out.adi"}, "out.adi"},
        {"ThroughALink", {"SESSION.LOG", "link.adi"}, "link.adi"},
        {"NamedLog", {"day1.log"}, "day1.adi"},
    };
    const std::string earlier = "an earlier export";
    file_write("SESSION.LOG", calls_log({"K1AAA"}));
    file_write("day1.log", calls_log({"K1AAA"}));
    for (const char* output : {"SESSION.adi", "out.adi", "target.adi", "day1.adi"})
        file_write(output, earlier);
    fs::create_symlink("target.adi", "link.adi");
    const std::vector<std::string> before = names();
    for (const KeptCase& c : cases) {
        err.str("");
        EXPECT_EQ(run(c.args), ADIF_EXIT_FAILED) << c.name;
        EXPECT_EQ(err.str(), kept_text(c.output)) << c.name;
        EXPECT_EQ(file_bytes(c.output), earlier) << c.name;
    }
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(names(), before);
    EXPECT_TRUE(fs::is_symlink("link.adi"));
}

// --force anywhere among the arguments replaces the file, also one longer than the new text.
TEST_F(AdifExport, ForceReplacesAnExistingOutput) {
    const std::vector<std::string> cases[] = {
        {"--force"},
        {"--force", "SESSION.LOG"},
        {"SESSION.LOG", "--force", "SESSION.adi"},
        {"SESSION.LOG", "SESSION.adi", "--force"},
        {"--force", "--force"},
    };
    for (const std::vector<std::string>& args : cases) {
        const std::string label = testing::PrintToString(args);
        file_write("SESSION.LOG", calls_log({"K1AAA"}));
        // Written afresh for each case, since the run before replaced it. These 515 bytes are
        // longer than the export, so overwriting without shortening the file would leave a tail of
        // dots.
        file_write("SESSION.adi", "an older export" + std::string(500, '.'));
        err.str("");
        EXPECT_EQ(run(args), ADIF_EXIT_DONE) << label;
        EXPECT_EQ(err.str(), "SESSION.adi: 1 record written\n") << label;
        EXPECT_EQ(calls_of(file_bytes("SESSION.adi")), std::vector<std::string>{"K1AAA"}) << label;
        EXPECT_EQ(names(), (std::vector<std::string>{"SESSION.LOG", "SESSION.adi"})) << label;
    }
}

// "-" is the standard output even beside a file of that name; a device is written, not replaced.
TEST_F(AdifExport, NeitherDashNorADeviceIsAnExistingOutput) {
    file_write("SESSION.LOG", calls_log({"K1AAA"}));
    file_write("-", "a file named -");
    // With "-" the records go to out and no closing count is reported, so err stays empty.
    EXPECT_EQ(run({"SESSION.LOG", "-"}), ADIF_EXIT_DONE);
    EXPECT_EQ(calls_of(out.str()), std::vector<std::string>{"K1AAA"});
    EXPECT_EQ(file_bytes("-"), "a file named -");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(run({"SESSION.LOG", "/dev/null"}), ADIF_EXIT_DONE);
    EXPECT_EQ(err.str(), "/dev/null: 1 record written\n");
}

TEST_F(AdifExport, SkippedRecordsAreReportedAndTheRestWritten) {
    const std::string good = calls_log({"K1AAA"});
    const std::string log =
        good + "QSL via the bureau\r\n\r\n" + calls_log({"K2BBB"}) + good.substr(0, 40);
    file_write("SESSION.LOG", log);
    EXPECT_EQ(run({}), ADIF_EXIT_SKIPPED);
    EXPECT_EQ(err.str(),
              "SESSION.LOG:5: a line of 18 characters where a record begins (73 to 76); lines 5 "
              "to 6 skipped\n"
              "SESSION.LOG:11: a line of 40 characters where a record begins (73 to 76); lines 11 "
              "to 11 skipped\n"
              "SESSION.adi: 2 records written, 2 skipped\n");
    EXPECT_EQ(calls_of(file_bytes("SESSION.adi")), (std::vector<std::string>{"K1AAA", "K2BBB"}));
    EXPECT_EQ(file_bytes("SESSION.LOG"), log);
}

// An empty log is no failure. The timestamp follows the clock, so only its length is checked:
// eight digits, a blank and six digits make 15.
TEST_F(AdifExport, AnEmptyLogGivesAFileWithTheHeaderAlone) {
    file_write("SESSION.LOG", "");
    EXPECT_EQ(run({}), ADIF_EXIT_DONE);
    const AdiFile file = adi_read(file_bytes("SESSION.adi"));
    EXPECT_TRUE(file.records.empty());
    EXPECT_EQ(file.header.at("ADIF_VER"), "3.1.4");
    EXPECT_EQ(file.header.at("CREATED_TIMESTAMP").size(), 15u);
}

TEST_F(AdifExport, DashIsTheStandardOutput) {
    file_write("SESSION.LOG", calls_log({"K1AAA"}));
    EXPECT_EQ(run({"SESSION.LOG", "-"}), ADIF_EXIT_DONE);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(calls_of(out.str()), std::vector<std::string>{"K1AAA"});
    EXPECT_EQ(names(), std::vector<std::string>{"SESSION.LOG"});
}

// "-" can be the output but not the log, and at most two names are taken besides --force. Each
// case needs at least one argument, since args[0] labels it. Errors put the usage on err, while
// --help puts the same text on out and succeeds.
TEST_F(AdifExport, UsageErrorsAndHelp) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"a", "b", "c"},
                                                 {"-x"},
                                                 {"-"},
                                                 {"SESSION.LOG", "-y"},
                                                 {"--force", "a", "b", "c"},
                                                 {"--force", "-"},
                                                 {"--forced"}}) {
        err.str("");
        EXPECT_EQ(run(args), ADIF_EXIT_FAILED) << args[0];
        EXPECT_EQ(err.str(), USAGE);
    }
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(run({"--help"}), ADIF_EXIT_DONE);
    EXPECT_EQ(out.str(), USAGE);
    EXPECT_TRUE(names().empty());
}

TEST_F(AdifExport, ALogThatCannotBeReadWritesNothing) {
    EXPECT_EQ(run({}), ADIF_EXIT_FAILED);
    EXPECT_EQ(err.str(), "SESSION.LOG: No such file or directory\n");
    fs::create_directory("DIR.LOG");
    err.str("");
    EXPECT_EQ(run({"DIR.LOG"}), ADIF_EXIT_FAILED);
    EXPECT_EQ(err.str(), "DIR.LOG: Is a directory\n");
    EXPECT_EQ(names(), std::vector<std::string>{"DIR.LOG"});
}

TEST_F(AdifExport, AnOutputThatCannotBeWritten) {
    file_write("SESSION.LOG", calls_log({"K1AAA"}));
    EXPECT_EQ(run({"SESSION.LOG", "none/out.adi"}), ADIF_EXIT_FAILED);
    EXPECT_EQ(err.str(), "none/out.adi: No such file or directory\n");
    err.str("");
    // /dev/full can be opened, but a write to it fails with ENOSPC, so this error comes later than
    // that of the missing directory.
    EXPECT_EQ(run({"SESSION.LOG", "/dev/full"}), ADIF_EXIT_FAILED);
    EXPECT_EQ(err.str(), "/dev/full: No space left on device\n");
    EXPECT_EQ(names(), std::vector<std::string>{"SESSION.LOG"});
}

// A disk that fills up during the write leaves the earlier file and nothing beside it.
TEST_F(AdifExport, AFailedWriteLeavesTheEarlierFile) {
    file_write("SESSION.LOG", calls_log({"K1AAA"}));
    file_write("SESSION.adi", "earlier");
    // Fails as write does, with -1 and errno set, and the report must carry the text of that
    // errno. --force is needed to get as far as writing, as SESSION.adi exists.
    safe_file_set_writer([](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_EQ(run({"--force"}), ADIF_EXIT_FAILED);
    EXPECT_EQ(err.str(), "SESSION.adi: No space left on device\n");
    EXPECT_EQ(file_bytes("SESSION.adi"), "earlier");
    EXPECT_EQ(names(), (std::vector<std::string>{"SESSION.LOG", "SESSION.adi"}));
}

// Three paths lead to the same file: its name, another spelling and a symbolic link. Comparing the
// paths as text would miss the last two. The report differs from the one for an existing output,
// so this check has to win over that one.
TEST_F(AdifExport, TheLogIsNeverTheOutput) {
    const std::string log = calls_log({"K1AAA"});
    file_write("SESSION.LOG", log);
    fs::create_symlink("SESSION.LOG", "link.adi");
    for (const char* output : {"SESSION.LOG", "./SESSION.LOG", "link.adi"}) {
        err.str("");
        EXPECT_EQ(run({"SESSION.LOG", output}), ADIF_EXIT_FAILED) << output;
        EXPECT_EQ(err.str(),
                  std::string(output) + ": would replace the session log, which is only read\n");
    }
    fs::rename("SESSION.LOG", "SESSION.adi");  // a log named as its own default output
    err.str("");
    EXPECT_EQ(run({"SESSION.adi"}), ADIF_EXIT_FAILED);
    EXPECT_EQ(file_bytes("SESSION.adi"), log);
}

// The program itself, run in the directory: its exit status for each outcome.
TEST_F(AdifExport, TheProgramsExitStatus) {
    // The path is quoted for the shell, and the redirections empty both files before each run.
    // system returns a wait status, from which the exit code has to be taken; -1 marks a command
    // that did not exit normally and equals no exit code.
    const auto status = [&](const std::string& args) {
        const int result = std::system(
            ("'" + std::string(TORVA_ADIF_PATH) + "' " + args + " 2>stderr.txt >stdout.txt")
                .c_str());
        return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    };
    file_write("SESSION.LOG", calls_log({"K1AAA"}));
    EXPECT_EQ(status(""), ADIF_EXIT_DONE);
    EXPECT_EQ(calls_of(file_bytes("SESSION.adi")), std::vector<std::string>{"K1AAA"});
    EXPECT_EQ(file_bytes("stderr.txt"), "SESSION.adi: 1 record written\n");
    file_write("SESSION.adi", "precious\n");
    EXPECT_EQ(status(""), ADIF_EXIT_FAILED);
    EXPECT_EQ(file_bytes("stderr.txt"), kept_text("SESSION.adi"));
    EXPECT_EQ(file_bytes("SESSION.adi"), "precious\n");
    EXPECT_EQ(status("--force"), ADIF_EXIT_DONE);
    EXPECT_EQ(calls_of(file_bytes("SESSION.adi")), std::vector<std::string>{"K1AAA"});
    // One good record and one bad line: the good one still reaches stdout.txt. SESSION.adi exists
    // from the run before, which does not matter to "-".
    file_write("SESSION.LOG", calls_log({"K1AAA"}) + "x\r\n");
    EXPECT_EQ(status("SESSION.LOG -"), ADIF_EXIT_SKIPPED);
    EXPECT_EQ(calls_of(file_bytes("stdout.txt")), std::vector<std::string>{"K1AAA"});
    EXPECT_EQ(status("NONE.LOG"), ADIF_EXIT_FAILED);
    EXPECT_EQ(file_bytes("stderr.txt"), "NONE.LOG: No such file or directory\n");
    EXPECT_EQ(status("--help"), ADIF_EXIT_DONE);
    EXPECT_TRUE(file_bytes("stdout.txt").starts_with(USAGE)) << file_bytes("stdout.txt");
}

}  // namespace
