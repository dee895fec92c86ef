/*
 * Reads a file into memory up to a limit, and saves by writing a temporary file beside the target
 * and renaming it over the target. Failures travel as -1 or false with the reason in errno, so
 * clean-up must not disturb errno. The save functions share one replaceable write function, held
 * for the whole process.
 */
#include "memories/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace {

SafeFileWriter file_writer = nullptr;

// A file descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes it now: 0, or -1 with errno when the close reports an error.
    int close() {
        // The descriptor is given up before closing, so the destructor can't close the same number
        // again after it may have been reused.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd);
    }

private:
    int fd_;
};

int write_all(int fd, std::string_view bytes) {
    const SafeFileWriter writer = file_writer ? file_writer : ::write;
    size_t done = 0;
    // A write may take fewer bytes than asked, so the loop goes on from what was done; a result of
    // 0 becomes EIO, as retrying it might never end.
    while (done < bytes.size()) {
        const ssize_t n = writer(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Removes the new file of a save that failed; the failure's errno is kept.
int discard(const std::string& temp) {
    const int failure = errno;
    ::unlink(temp.c_str());
    errno = failure;
    return -1;
}

// The permissions a newly created file gets.
mode_t created_file_mode() {
    // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename durable; a failure here no longer endangers either file.
void directory_sync(const std::string& path) {
    // "a/b" gives "a", "/b" gives "/" and "b" gives ".".
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "."
                            : slash == 0               ? "/"
                                                       : path.substr(0, slash);
    Descriptor d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.get() >= 0) ::fsync(d.get());
}

}  // namespace

int safe_file_read(const char* path, std::string& text, size_t limit) {
    Descriptor in(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) return -1;
    text.clear();
    char block[4096];
    // With a limit of 5000 a long file is read as at most 4096 bytes, then the rest; what lies
    // beyond the limit is dropped without an error.
    while (text.size() < limit) {
        const ssize_t n = ::read(in.get(), block, std::min(sizeof block, limit - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        text.append(block, static_cast<size_t>(n));
    }
    return 0;
}

int safe_file_replace(const char* path, std::string_view bytes) {
    if (*path == '\0') {
        errno = ENOENT;
        return -1;
    }
    std::string target = path;
    struct stat old {};
    const bool exists = ::stat(path, &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            errno = EISDIR;
            return -1;
        }
        // Renaming needs write permission only on the directory, so this open is what refuses a
        // read-only file; without O_TRUNC it leaves the content alone.
        Descriptor in_place(::open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        if (in_place.get() < 0) return -1;
        if (!S_ISREG(old.st_mode))
            return write_all(in_place.get(), bytes) == 0 && in_place.close() == 0 ? 0 : -1;
        char resolved[PATH_MAX];
        if (::realpath(path, resolved)) target = resolved;
    }

    std::string temp = target + ".XXXXXX";
    Descriptor out(::mkostemp(temp.data(), O_CLOEXEC));
    if (out.get() < 0) return -1;
    if (exists) {  // the replaced file's owner where we may (root, a group of ours); else ours
        [[maybe_unused]] const int kept = ::fchown(out.get(), old.st_uid, old.st_gid);
    }
    // The mode is set after the owner, since changing the owner can clear set-ID bits, and the
    // data is synced before the rename exposes it.
    if (::fchmod(out.get(), exists ? old.st_mode & 07777 : created_file_mode()) != 0 ||
        write_all(out.get(), bytes) != 0 || ::fsync(out.get()) != 0 || out.close() != 0 ||
        ::rename(temp.c_str(), target.c_str()) != 0)
        return discard(temp);
    directory_sync(target);
    return 0;
}

void safe_file_set_writer(SafeFileWriter writer) {
    file_writer = writer;
}

bool safe_file_output_exists(const char* path) {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(path, ignored);
    return std::filesystem::is_regular_file(status) || std::filesystem::is_block_file(status);
}

bool safe_stream_write(std::ostream& out, std::string_view text) {
    // Cleared first, so that an older error isn't reported as this write's.
    errno = 0;
    out << text << std::flush;
    if (out) return true;
    if (errno == 0) errno = EIO;
    return false;
}
