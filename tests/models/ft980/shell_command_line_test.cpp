// The command line: port and access method switches, and the usage line for anything else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cat/serial_port.h"
#include "shell/startup.h"

// POSIX leaves this declaration to the program; it is passed on so that the child gets the same
// environment.
extern char** environ;

namespace {

// Runs parse_command_line on a program name and the arguments (the texts are changed in place).
void parse(std::vector<std::string> args) {
    args.insert(args.begin(), "TORVA980");
    // The pointers are taken only after the program name is inserted, because the insertion can
    // move the strings. The closing null is not counted in argc.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    parse_command_line(static_cast<int>(args.size()), argv.data());
}

struct Accepted {
    std::vector<std::string> args;
    // Counted from 0, so /COM2 gives 1.
    int port;
    int direct;
};

class CommandLine : public testing::TestWithParam<Accepted> {
protected:
    // Port and method are globals; without the reset, a case that expects the defaults would see
    // the choice of the case before it.
    void SetUp() override {
        serial_select_port(0);
        serial_set_direct(0);
    }
};

TEST_P(CommandLine, SelectsPortAndMethod) {
    const Accepted& c = GetParam();
    parse(c.args);
    EXPECT_EQ(port_number, c.port);
    EXPECT_EQ(direct_mode, c.direct);
}

// Case does not matter, and a method switch may carry extra letters: "/direction" counts as
// /DIRECT and "/BIOSX" as /BIOS. An argument without a slash ends the parsing without an error, so
// "COM2" leaves port 0.
INSTANTIATE_TEST_SUITE_P(
    Switches, CommandLine,
    testing::Values(Accepted{{}, 0, 0}, Accepted{{"/com2"}, 1, 0}, Accepted{{"/COM4"}, 3, 0},
                    Accepted{{"/COM1", "/COM3"}, 2, 0},  // the later switch wins
                    Accepted{{"/DIRECT"}, 0, 1}, Accepted{{"/direction"}, 0, 1},
                    Accepted{{"/BIOSX"}, 0, 0}, Accepted{{"/DIRECT", "/BIOS"}, 0, 0},
                    Accepted{{"/COM2", "extra", "/COM3"}, 1, 0},  // parsing ends at "extra"
                    Accepted{{"COM2"}, 0, 0}, Accepted{{"/Com3", "/Direct"}, 2, 1}));

// The program itself, run without a terminal: the usage line comes before the terminal would
// be taken over.
struct ProgramRun {
    // Stays -1 when the pipe or the start fails, which no exit status can equal.
    int status = -1;
    std::string out;
};

std::string program_path() {
    // The program is expected in the same directory as radiosim.
    return (std::filesystem::path(RADIOSIM_PATH).parent_path() / "TORVA980").string();
}

ProgramRun run_program(std::vector<std::string> args) {
    args.insert(args.begin(), program_path());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    ProgramRun run;
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or read would never report the end of
    // the output.
    close(out[1]);
    if (spawned == 0) {
        char buf[256];
        // The output is read to its end before the wait, so a child that fills the pipe cannot
        // block while the parent waits for it.
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) run.out.append(buf, n);
        int status = 0;
        waitpid(pid, &status, 0);
        // Death by a signal becomes 128 plus its number, as shells report it, so signal 6 gives
        // 134 and cannot pass for the expected 1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    close(out[0]);
    return run;
}

class Usage : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(Usage, PrintsTheUsageLineAndExitsWithOne) {
    ASSERT_TRUE(std::filesystem::exists(program_path())) << program_path() << " is not built";
    ProgramRun run = run_program(GetParam());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "usage:TORVA980 /COM[1,2,3,4] /[BIOS, DIRECT]\n");
}

// The long number does not fit in 64 bits and must not wrap round to a valid port. In the last
// case two good switches come first, and the bad third one, with a digit 1 in it, still rejects
// the whole line.
INSTANTIATE_TEST_SUITE_P(
    Rejected, Usage,
    testing::Values(std::vector<std::string>{"/COM"}, std::vector<std::string>{"/COM0"},
                    std::vector<std::string>{"/COM5"}, std::vector<std::string>{"/COMX"},
                    std::vector<std::string>{"/COM99999999999999999999"},
                    std::vector<std::string>{"/X"}, std::vector<std::string>{"/"},
                    std::vector<std::string>{"/BIOS", "/COM1", "/B1OS"}));

}  // namespace
