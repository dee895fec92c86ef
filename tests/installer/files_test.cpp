// The installation's files: the program copied with its permissions, TORVA.BAT and `torva`, and
// the failures that stop it.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "installer/install_files.h"
#include "installer_fixture.h"

namespace fs = std::filesystem;

namespace {

// Runs install_files from a throwaway bin/ into drive/TORVA, then compares the names, bytes and
// permission bits it leaves, or the name and reason it returns. An InstallResult is empty on
// success, so the tests check its truth value before they read either field. Several failing cases
// also look at what remains in the target. The constants are zero-based: radio 4 stands for
// TORVA980 and port 2 is written as /COM3.
constexpr int FT747 = 0, FT767 = 3, FT980 = 4;
constexpr int COM1 = 0, COM3 = 2;
// The explicit length keeps the bytes after the embedded zero: 1 + 11 + 1 + 11 = 24. A copy that
// treated the program as a C string would stop after 12. The literal is split after \x7f because
// the E of ELF would otherwise be read as another hex digit.
const std::string PROGRAM_BYTES = std::string(
    "\x7f"
    "ELF program\0with a zero",
    24);

class InstallFiles : public ::testing::Test {
protected:
    // Declared first because members are initialised in order and both paths below are built from
    // it.
    ScratchDir scratch;
    fs::path bin = scratch.path() / "bin";
    fs::path target = scratch.path() / "drive" / "TORVA";

    void SetUp() override {
        fs::create_directories(bin);
        // Only the parent of target is made here. Tests that need an existing installation
        // directory create target themselves and pass false to install_files.
        fs::create_directories(target.parent_path());
        file_write(bin / "TORVA980", PROGRAM_BYTES);
        fs::permissions(bin / "TORVA980", fs::perms(0755));
        // No TORVA767 is written to bin, and AProgramNotBuiltWritesNothing depends on that gap.
        file_write(bin / "TORVA747", "747");
        fs::permissions(bin / "TORVA747", fs::perms(0750));
    }

    // Follows symbolic links and keeps just the nine rwx bits, so a set-user-ID or sticky bit
    // would not show in a comparison.
    static fs::perms mode(const fs::path& path) {
        return fs::status(path).permissions() & fs::perms::all;
    }
    // The names in dir, sorted.
    static std::vector<std::string> names(const fs::path& dir) {
        std::vector<std::string> list;
        // Names with a leading dot are listed too, so a leftover .TORVA980.new would make the
        // comparison fail.
        for (const auto& entry : fs::directory_iterator(dir))
            list.push_back(entry.path().filename().string());
        // Directory order is unspecified. Sorting by byte value puts the upper-case names before
        // torva.
        std::sort(list.begin(), list.end());
        return list;
    }
};

TEST_F(InstallFiles, ProgramNames) {
    const char* const want[] = {"TORVA747", "TORVA757", "TORVAMK2", "TORVA767", "TORVA980"};
    for (int radio = 0; radio < 5; ++radio) EXPECT_EQ(install_program_name(radio), want[radio]);
}

TEST_F(InstallFiles, SourceIsBesideThisProgram) {
    char self[4096];
    // readlink adds no terminator, hence the byte held back for the zero stored below.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    EXPECT_EQ(install_source_dir(), fs::path(self).parent_path());
}

TEST_F(InstallFiles, InstallsIntoANewDirectory) {
    // The umask belongs to the whole process. It is fixed so the expected modes do not depend on
    // the caller's shell, and put back before the first ASSERT can leave the test.
    const mode_t mask = umask(022);
    InstallResult failure = install_files(bin, target, true, FT980, COM3);
    umask(mask);
    ASSERT_FALSE(failure) << failure->name << ": " << failure->reason;
    EXPECT_EQ(names(target), (std::vector<std::string>{"TORVA.BAT", "TORVA980", "torva"}));
    EXPECT_EQ(file_text(target / "TORVA980"), PROGRAM_BYTES);
    EXPECT_EQ(mode(target / "TORVA980"), fs::perms(0755));
    EXPECT_EQ(file_text(target / "TORVA.BAT"), "TORVA980 /COM3\n");
    EXPECT_EQ(mode(target / "TORVA.BAT"), fs::perms(0644));
    // The script finds the program through its own path, so it works from any current directory.
    // The port comes first and the user's arguments follow it, with their quoting kept.
    EXPECT_EQ(file_text(target / "torva"),
              "#!/bin/sh\nexec \"$(dirname -- \"$0\")/TORVA980\" /COM3 \"$@\"\n");
    EXPECT_EQ(mode(target / "torva"), fs::perms(0755));
}

TEST_F(InstallFiles, KeepsTheProgramsPermissionsLessTheUmask) {
    const mode_t mask = umask(077);
    InstallResult failure = install_files(bin, target, true, FT747, COM1);
    umask(mask);
    ASSERT_FALSE(failure);
    // 0750 less 077 is 0700; the script's usual 0755 is cut to the same value.
    EXPECT_EQ(mode(target / "TORVA747"), fs::perms(0700));
    EXPECT_EQ(mode(target / "torva"), fs::perms(0700));
    EXPECT_EQ(file_text(target / "TORVA.BAT"), "TORVA747 /COM1\n");
}

TEST_F(InstallFiles, OverwritesAnEarlierInstallation) {
    fs::create_directory(target);
    file_write(target / "TORVA980", "old");
    file_write(target / "TORVA.BAT", "TORVA980 /COM4\n");
    // A file the installer does not own has to survive the overwrite.
    file_write(target / "NOTES.TXT", "mine");
    ASSERT_FALSE(install_files(bin, target, false, FT980, COM1));
    EXPECT_EQ(file_text(target / "TORVA980"), PROGRAM_BYTES);
    EXPECT_EQ(file_text(target / "TORVA.BAT"), "TORVA980 /COM1\n");
    EXPECT_EQ(file_text(target / "NOTES.TXT"), "mine");
}

TEST_F(InstallFiles, ReplacesALinkInsteadOfWritingThroughIt) {
    fs::create_directory(target);
    const fs::path outside = scratch.path() / "outside.txt";
    file_write(outside, "keep");
    // One link sits at a final name and the other at the temporary name used for the program.
    // Opening either for writing without removing it first would overwrite outside.txt.
    fs::create_symlink(outside, target / "TORVA.BAT");
    fs::create_symlink(outside, target / ".TORVA980.new");
    ASSERT_FALSE(install_files(bin, target, false, FT980, COM1));
    EXPECT_EQ(file_text(outside), "keep");
    EXPECT_FALSE(fs::is_symlink(target / "TORVA.BAT"));
    EXPECT_EQ(file_text(target / "TORVA.BAT"), "TORVA980 /COM1\n");
    EXPECT_EQ(names(target), (std::vector<std::string>{"TORVA.BAT", "TORVA980", "torva"}));
}

TEST_F(InstallFiles, AProgramNotBuiltWritesNothing) {
    InstallResult failure = install_files(bin, target, true, FT767, COM1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->name, (bin / "TORVA767").string());
    EXPECT_EQ(failure->reason, "the FT-767GX program is not built");
    // The directory was asked for with true, yet it is absent: the missing program is noticed
    // before anything is created.
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(InstallFiles, ADirectoryThatCannotBeMade) {
    // target does not exist, so SUB has no parent. Just one level is made, and the call fails with
    // ENOENT instead of building the whole path.
    const fs::path deep = target / "SUB";
    InstallResult failure = install_files(bin, deep, true, FT980, COM1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->name, deep.string());
    EXPECT_EQ(failure->reason, std::strerror(ENOENT));
}

TEST_F(InstallFiles, AFileInTheWayOfTheProgram) {
    // A directory under the program's name cannot be replaced by a regular file, which gives
    // EISDIR even for root.
    fs::create_directories(target / "TORVA980");
    InstallResult failure = install_files(bin, target, false, FT980, COM1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->name, (target / "TORVA980").string());
    EXPECT_EQ(failure->reason, std::strerror(EISDIR));
    EXPECT_EQ(names(target), (std::vector<std::string>{"TORVA980"})) << "no half-written file left";
}

TEST_F(InstallFiles, ABatchFileThatCannotBeCreated) {
    fs::create_directories(target / "TORVA.BAT");
    InstallResult failure = install_files(bin, target, false, FT980, COM1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->name, (target / "TORVA.BAT").string());
    EXPECT_EQ(failure->reason, std::strerror(EISDIR));
}

// A read-only and then a full disk (a small tmpfs of its own, so as root): the installation
// fails with the system's reason, and an earlier one stays byte for byte, nothing beside it.
TEST_F(InstallFiles, AReadOnlyOrFullDiskKeepsAnEarlierInstallation) {
    constexpr const char* SIZE = "size=16k";
    fs::create_directory(target);
    if (mount("tmpfs", target.c_str(), "tmpfs", 0, SIZE) != 0)
        GTEST_SKIP() << "no tmpfs mount here: " << std::strerror(errno);
    // Written after the mount, since anything put in target earlier would be hidden beneath it.
    file_write(target / "TORVA980", "old");
    file_write(target / "TORVA.BAT", "TORVA980 /COM4\n");
    const auto kept = [this](const std::vector<std::string>& want) {
        EXPECT_EQ(names(target), want);
        EXPECT_EQ(file_text(target / "TORVA980"), "old");
        EXPECT_EQ(file_text(target / "TORVA.BAT"), "TORVA980 /COM4\n");
    };
    ASSERT_EQ(mount(nullptr, target.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, SIZE), 0);
    InstallResult failure = install_files(bin, target, false, FT980, COM1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, std::strerror(EROFS));
    kept({"TORVA.BAT", "TORVA980"});

    ASSERT_EQ(mount(nullptr, target.c_str(), nullptr, MS_REMOUNT, SIZE), 0);
    {
        std::FILE* fill = std::fopen((target / "FILL").c_str(), "wb");
        ASSERT_NE(fill, nullptr);
        const std::string page(4096, 'f');
        // Flushing after every page brings the full disk to light at once instead of leaving it in
        // the stdio buffer. With 4 KiB pages the two old files hold two of the four pages, so the
        // loop ends after a few rounds.
        while (std::fwrite(page.data(), 1, page.size(), fill) == page.size() &&
               std::fflush(fill) == 0) {
        }
        std::fclose(fill);
    }
    failure = install_files(bin, target, false, FT980, COM1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, std::strerror(ENOSPC));
    kept({"FILL", "TORVA.BAT", "TORVA980"});
    // The mount has to go before ScratchDir removes the tree, because a mount point cannot be
    // deleted.
    umount2(target.c_str(), MNT_DETACH);
}

TEST_F(InstallFiles, AReadOnlyDirectory) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes anyway";
    fs::create_directory(target);
    fs::permissions(target, fs::perms(0555));
    InstallResult failure = install_files(bin, target, false, FT980, COM1);
    // Restored before the assertions, as the ScratchDir destructor gives owner rights back to the
    // top directory alone.
    fs::permissions(target, fs::perms(0755));
    ASSERT_TRUE(failure);
    // The failure names the final file, not the temporary one beside it.
    EXPECT_EQ(failure->name, (target / "TORVA980").string());
    EXPECT_EQ(failure->reason, std::strerror(EACCES));
}

}  // namespace
