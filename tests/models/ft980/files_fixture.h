// SnapShot and ExMem file tests: the shell on a headless screen, working in a directory of its
// own, with the golden files and byte helpers.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "memories/exmem_file.h"
#include "memories/exmem_list_ops.h"
#include "memories/model_files.h"
#include "memories/safe_file.h"
#include "memories/snapshot_file.h"
#include "models/ft980/ft980_model.h"
#include "tests/models/ft980/shell_fixture.h"
#include "tests/sim_client.h"

inline std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void file_put(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A golden file of the data directory.
inline std::string golden(const char* name) {
    return file_bytes(std::string(TEST_DATA_DIR) + "/" + name);
}

// Runs check in a child process as an ordinary user (root passes every permission test), and
// returns whether it returned true there.
inline bool run_unprivileged(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A temporary directory that everyone may use, the working directory while the object lives.
class WorkingDirectory {
public:
    WorkingDirectory() {
        if (getcwd(old_, sizeof old_) == nullptr) ADD_FAILURE() << "no working directory";
        EXPECT_EQ(chmod(dir_.path("").c_str(), 0777), 0);
        EXPECT_EQ(chdir(dir_.path("").c_str()), 0);
    }
    ~WorkingDirectory() { EXPECT_EQ(chdir(old_), 0); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    simtest::SimTempDir dir_;
    char old_[PATH_MAX] = "";
};

// Every value a SnapShot load may change, as bytes.
struct FrameValues {
    struct Status {  // the status frame's values: the shared ones and the model's own
        StatusFrameState shared;
        Ft980FrameState own;
    } status;
    ExMemEntry table[MEMORY_TABLE_SIZE];
    int reserved;

    static FrameValues now() {
        FrameValues v;
        std::memset(&v, 0, sizeof v);
        std::memcpy(&v.status.shared, &status_frame_state, sizeof v.status.shared);
        std::memcpy(&v.status.own, &ft980_frame_state, sizeof v.status.own);
        std::memcpy(v.table, memory_table, sizeof v.table);
        v.reserved = snapshot_reserved;
        return v;
    }
    bool operator==(const FrameValues& other) const {
        return std::memcmp(this, &other, sizeof *this) == 0;
    }
    bool status_equal(const FrameValues& other) const {
        return std::memcmp(&status, &other.status, sizeof status) == 0;
    }
};

// Everything a SnapShot or ExMem load may change, as bytes: the frame values, the ExMem list,
// its current index and the frame's view.
struct LoadedState {
    FrameValues frames;
    ExMemEntry exmems[EXMEM_COUNT];
    int16_t index;
    ExMemView view;

    static LoadedState now() {
        LoadedState v;
        std::memset(&v, 0, sizeof v);
        const FrameValues frames = FrameValues::now();
        std::memcpy(&v.frames, &frames, sizeof frames);
        std::memcpy(v.exmems, exmem_list, sizeof v.exmems);
        v.index = exmem_index;
        std::memcpy(&v.view, &exmem_view, sizeof v.view);
        return v;
    }
    bool operator==(const LoadedState& other) const {
        return std::memcmp(this, &other, sizeof *this) == 0;
    }
};

// What ends a header line: CR LF and the end-of-file byte.
inline const std::string HEADER_END = "\r\n\x1a";

// The text with its header, up to and including HEADER_END, replaced.
inline std::string with_header(const std::string& text, const std::string& header) {
    return header + text.substr(text.find(HEADER_END) + HEADER_END.size());
}

// The name fields and the values of a fresh start.
inline void files_state_reset() {
    exmem_init();
    snapshot_reserved = 0;
    std::strcpy(snapshot_file_name, "RADIO.SNP   ");
    std::strcpy(exmem_file_name, "EXMEMS.EM   ");
}

// The program's state at a fresh start, offline, on a headless screen, in a working directory
// of its own.
class FilesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        files_state_reset();
    }
    void TearDown() override {
        safe_file_set_writer(nullptr);
        ShellTest::TearDown();
    }

    // The message of the error box: row 14 of the screen at its key read, inside the window
    // and without the blanks around it.
    std::string box_message() {
        const std::string row = screen_row(first_showing("Press a key to continue."), 14);
        const std::string inside = row.substr(18, 41);
        const size_t first = inside.find_first_not_of(' ');
        return first == std::string::npos
                   ? ""
                   : inside.substr(first, inside.find_last_not_of(' ') - first + 1);
    }
    bool box_shown() const { return index_showing("Press a key to continue.") >= 0; }

private:
    WorkingDirectory work_;
};
