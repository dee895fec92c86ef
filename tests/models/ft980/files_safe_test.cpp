// Saves that replace a file only when the new content is safely written, and bounded reads.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/models/ft980/files_fixture.h"

namespace {

// Drives safe_file_replace and safe_file_read against real files in the fixture's own working
// directory, which is why the names are relative. Failures come either from a writer installed
// with safe_file_set_writer, which the fixture's TearDown resets, or from the file system itself:
// permissions, a small tmpfs, a directory in place of a file. After a failed save the tests
// compare the return value, errno and the old bytes, and several also list the directory, where a
// leftover temporary file would show.
const std::string OLD_BYTES = "the file as it was\r\n";
// 3002 bytes: more than the largest accepted count below (2048), so each fault strikes before the
// content is complete.
const std::string NEW_BYTES = std::string(3000, 'n') + "\r\n";

// The iterator leaves out "." and ".." and gives no fixed order, so a caller expecting several
// names must sort them.
std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

// Permission bits without the file type; 0 when stat fails, which matches none of the modes the
// tests expect. Links are followed.
mode_t mode_of(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Write failures a save meets part-way; each leaves the old file and nothing else.
struct WriteFault {
    const char* name;
    size_t accepted;  // bytes written before the failure
    ssize_t result;   // what the failing write returns
    int error;
    // Differs from error only for NothingWritten: there the write returns 0 with errno 0, and the
    // save must still report EIO.
    int reported;  // errno after the save
};

// The writer's parameters have no room for the case, so it reads it here. The test sets both
// variables before installing the writer.
WriteFault fault;
size_t written;

ssize_t faulty_write(int fd, const void* data, size_t size) {
    if (written >= fault.accepted) {
        errno = fault.error;
        return fault.result;
    }
    // Trims the write to end exactly at the limit: with accepted 1000, an offer of 3002 bytes
    // writes 1000 and the next call fails. The check above keeps the subtraction from wrapping.
    const ssize_t n = write(fd, data, std::min(size, fault.accepted - written));
    if (n > 0) written += static_cast<size_t>(n);
    return n;
}

class FilesSafe : public FilesTest {};
class FilesSafeFaults : public FilesSafe, public testing::WithParamInterface<WriteFault> {};

TEST_P(FilesSafeFaults, KeepTheOldFile) {
    file_put("RADIO.SNP", OLD_BYTES);
    fault = GetParam();
    written = 0;
    safe_file_set_writer(faulty_write);
    errno = 0;
    EXPECT_EQ(safe_file_replace("RADIO.SNP", NEW_BYTES), -1);
    EXPECT_EQ(errno, fault.reported);
    EXPECT_EQ(file_bytes("RADIO.SNP"), OLD_BYTES);
    // The exact listing also proves that no partly written file stays behind.
    EXPECT_EQ(names_in("."), std::vector<std::string>{"RADIO.SNP"});
}

INSTANTIATE_TEST_SUITE_P(Writes, FilesSafeFaults,
                         testing::Values(WriteFault{"DiskFullAtOnce", 0, -1, ENOSPC, ENOSPC},
                                         WriteFault{"DiskFullPartWay", 1000, -1, ENOSPC, ENOSPC},
                                         WriteFault{"InputOutputError", 2048, -1, EIO, EIO},
                                         WriteFault{"NothingWritten", 10, 0, 0, EIO}),
                         [](const testing::TestParamInfo<WriteFault>& test_info) {
                             return std::string(test_info.param.name);
                         });

// Interrupted writes are taken up again; short writes are continued.
TEST_F(FilesSafe, InterruptedAndShortWritesComplete) {
    // Static, so that the lambda can use it without a capture; reset because it would otherwise
    // keep its value when the test is repeated.
    static int calls;
    calls = 0;
    safe_file_set_writer([](int fd, const void* data, size_t size) -> ssize_t {
        // Odd calls fail, beginning with the first; even ones write at most 100 bytes, so 3002
        // bytes take 31 successful writes.
        if (++calls % 2 == 1) {
            errno = EINTR;
            return -1;
        }
        return write(fd, data, std::min<size_t>(size, 100));
    });
    EXPECT_EQ(safe_file_replace("RADIO.SNP", NEW_BYTES), 0);
    EXPECT_EQ(file_bytes("RADIO.SNP"), NEW_BYTES);
}

TEST_F(FilesSafe, ANewFileGetsTheBytesAndTheUsualPermissions) {
    // The mask belongs to the whole process: fixed here so that 0666 less 022 gives 0644, then put
    // back.
    const mode_t mask = umask(022);
    EXPECT_EQ(safe_file_replace("NEW.SNP", NEW_BYTES), 0);
    umask(mask);
    EXPECT_EQ(file_bytes("NEW.SNP"), NEW_BYTES);
    EXPECT_EQ(mode_of("NEW.SNP"), 0644u);
    EXPECT_EQ(names_in("."), std::vector<std::string>{"NEW.SNP"});
}

TEST_F(FilesSafe, AReplacedFileKeepsItsPermissions) {
    file_put("RADIO.SNP", OLD_BYTES);
    ASSERT_EQ(chmod("RADIO.SNP", 0640), 0);
    EXPECT_EQ(safe_file_replace("RADIO.SNP", NEW_BYTES), 0);
    EXPECT_EQ(file_bytes("RADIO.SNP"), NEW_BYTES);
    EXPECT_EQ(mode_of("RADIO.SNP"), 0640u);
}

TEST_F(FilesSafe, ALinkIsFollowedToItsFile) {
    ASSERT_EQ(mkdir("real", 0777), 0);
    file_put("real/RADIO.SNP", OLD_BYTES);
    ASSERT_EQ(symlink("real/RADIO.SNP", "LINK.SNP"), 0);
    EXPECT_EQ(safe_file_replace("LINK.SNP", NEW_BYTES), 0);
    // Renaming new content over the link's own name would leave a regular file here.
    EXPECT_TRUE(std::filesystem::is_symlink("LINK.SNP"));
    EXPECT_EQ(file_bytes("real/RADIO.SNP"), NEW_BYTES);
    EXPECT_EQ(names_in("real"), std::vector<std::string>{"RADIO.SNP"});
}

struct NameCase {
    const char* name;
    const char* path;
    int error;
};

class FilesSafeNames : public FilesSafe, public testing::WithParamInterface<NameCase> {};

TEST_P(FilesSafeNames, AreRefused) {
    // Made for every case, though only "Directory" uses it.
    ASSERT_EQ(mkdir("DIR.SNP", 0777), 0);
    errno = 0;
    EXPECT_EQ(safe_file_replace(GetParam().path, NEW_BYTES), -1);
    EXPECT_EQ(errno, GetParam().error);
    std::string text;
    EXPECT_EQ(safe_file_read(GetParam().path, text, 100), -1);
    EXPECT_EQ(errno, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Names, FilesSafeNames,
                         testing::Values(NameCase{"Empty", "", ENOENT},
                                         NameCase{"Directory", "DIR.SNP", EISDIR},
                                         NameCase{"NoSuchDirectory", "NONE/RADIO.SNP", ENOENT}),
                         [](const testing::TestParamInfo<NameCase>& test_info) {
                             return std::string(test_info.param.name);
                         });

// Permissions, checked as an ordinary user: a read-only file or directory is left alone.
TEST_F(FilesSafe, ReadOnlyFileOrDirectoryIsRefused) {
    file_put("RO.SNP", OLD_BYTES);
    ASSERT_EQ(chmod("RO.SNP", 0444), 0);
    ASSERT_EQ(mkdir("ro", 0777), 0);
    file_put("ro/RADIO.SNP", OLD_BYTES);
    // The file itself is writable, so a refusal can only come from its directory's 0555.
    ASSERT_EQ(chmod("ro/RADIO.SNP", 0666), 0);
    ASSERT_EQ(chmod("ro", 0555), 0);
    EXPECT_TRUE(run_unprivileged([] {
        return safe_file_replace("RO.SNP", NEW_BYTES) == -1 && errno == EACCES &&
               safe_file_replace("ro/RADIO.SNP", NEW_BYTES) == -1 && errno == EACCES &&
               safe_file_replace("ro/NEW.SNP", NEW_BYTES) == -1 && errno == EACCES;
    }));
    EXPECT_EQ(file_bytes("RO.SNP"), OLD_BYTES);
    EXPECT_EQ(file_bytes("ro/RADIO.SNP"), OLD_BYTES);
    EXPECT_EQ(names_in("ro"), std::vector<std::string>{"RADIO.SNP"});
    // Without write permission on the directory, an ordinary user could not delete the file in it
    // during cleanup.
    chmod("ro", 0777);
}

// A real full disk: a small tmpfs holding the old file and as much as fits besides.
TEST_F(FilesSafe, FullDiskKeepsTheOldFile) {
    ASSERT_EQ(mkdir("disk", 0777), 0);
    if (mount("tmpfs", "disk", "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "no tmpfs mount here: " << std::strerror(errno);
    file_put("disk/RADIO.SNP", OLD_BYTES);
    // With 4 KiB pages the short old file takes the other page, leaving none for new content.
    file_put("disk/FILL", std::string(4096, 'f'));  // one of the two pages
    const std::string large(5000, 'x');
    errno = 0;
    EXPECT_EQ(safe_file_replace("disk/RADIO.SNP", large), -1);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(file_bytes("disk/RADIO.SNP"), OLD_BYTES);
    auto names = names_in("disk");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"FILL", "RADIO.SNP"}));
    // A mount point cannot be removed, so this must come before the directory's cleanup. The
    // checks since the mount are EXPECTs, so a failed one still gets here.
    umount("disk");
}

TEST_F(FilesSafe, ReadsStopAtTheLimit) {
    file_put("BIG", std::string(10000, 'b'));
    std::string text = "old";
    EXPECT_EQ(safe_file_read("BIG", text, 5000), 0);
    EXPECT_EQ(text, std::string(5000, 'b'));
    // This device never ends, so only the limit can stop the read.
    EXPECT_EQ(safe_file_read("/dev/zero", text, 100000), 0);
    EXPECT_EQ(text.size(), 100000u);
}

// A FIFO nobody writes to reads as empty at once instead of waiting.
TEST_F(FilesSafe, AFifoWithoutWriterDoesNotWait) {
    // An ordinary blocking open for reading waits for a writer, so a reader that did so would hang
    // here, not fail.
    ASSERT_EQ(mkfifo("PIPE.SNP", 0666), 0);
    std::string text = "old";
    EXPECT_EQ(safe_file_read("PIPE.SNP", text, 100), 0);
    EXPECT_EQ(text, "");
}

}  // namespace
