/*
 * Installs by reading the program whole into memory, then writing it and two generated launchers
 * into the target, each through a temporary file and a rename. Results travel as an optional
 * failure: empty means go on, and a set one is returned at once. The source is checked and read
 * before the directory is made, so a source that cannot be read leaves the target untouched.
 */
#include "installer/install_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "installer/install_models.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t TEXT_MODE = 0666;  // before the umask

// Reads errno, so it has to run before another call such as close can change it.
InstallFailure install_errno(const fs::path& name) {
    return {name.string(), std::strerror(errno)};
}

// The whole of a file, and its permission bits.
InstallResult install_read(const fs::path& path, std::string& bytes, mode_t& mode) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        InstallFailure failure = install_errno(path);
        if (fd >= 0) ::close(fd);
        return failure;
    }
    mode = st.st_mode & 0777;
    bytes.clear();
    char buf[65536];
    ssize_t n;
    // An interrupted read goes round again without appending; 0 ends the file, and another error
    // leaves n negative for the test below.
    while ((n = ::read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) bytes.append(buf, static_cast<size_t>(n));
    InstallResult result;
    if (n < 0) result = install_errno(path);
    ::close(fd);
    return result;
}

bool install_write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Writes dest through a new file beside it, created with mode less the umask, renamed over dest.
InstallResult install_put(const fs::path& dest, std::string_view bytes, mode_t mode) {
    // In the same directory as dest, so the rename stays within one file system: TORVA.BAT is
    // first written as .TORVA.BAT.new.
    const fs::path part = dest.parent_path() / ("." + dest.filename().string() + ".new");
    std::error_code ignored;
    fs::remove(part, ignored);  // a left-over of an earlier run; a link is removed, not followed
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return install_errno(dest);
    bool written = install_write_all(fd, bytes);
    InstallResult result;
    if (!written) result = install_errno(dest);
    // Close can report a write error late; an earlier failure keeps its own reason.
    if (::close(fd) != 0 && !result) result = install_errno(dest);
    if (!result && ::rename(part.c_str(), dest.c_str()) != 0) result = install_errno(dest);
    if (result) fs::remove(part, ignored);
    return result;
}

std::string install_batch_text(int radio, int port) {
    return install_program_name(radio) + " /" + PORT_NAMES[port] + "\n";
}

// Runs the program beside the script, as TORVA.BAT runs it from the current directory.
std::string install_script_text(int radio, int port) {
    // The quotes keep a directory name with spaces in one piece, and "$@" passes further arguments
    // on after the port.
    return "#!/bin/sh\nexec \"$(dirname -- \"$0\")/" + install_program_name(radio) + "\" /" +
           PORT_NAMES[port] + " \"$@\"\n";
}

}  // namespace

fs::path install_source_dir() {
    std::error_code ec;
    // If the link cannot be read the path is empty, and the programs are then looked for in the
    // current directory.
    return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

std::string install_program_name(int radio) {
    return install_models().programs[radio];
}

InstallResult install_files(const fs::path& source_dir, const fs::path& target, bool create,
                            int radio, int port) {
    const std::string program = install_program_name(radio);
    const fs::path source = source_dir / program;
    std::error_code ec;
    if (!fs::exists(source, ec))
        return InstallFailure{source.string(),
                              std::string("the ") + install_models().names[radio] +
                                  " program is not built"};
    std::string bytes;
    mode_t mode = 0;
    if (InstallResult failure = install_read(source, bytes, mode)) return failure;
    // A directory that already exists gives false with no error code, and the installation goes
    // on.
    if (create && !fs::create_directory(target, ec) && ec)
        return InstallFailure{target.string(), ec.message()};
    if (InstallResult failure = install_put(target / program, bytes, mode)) return failure;
    if (InstallResult failure =
            install_put(target / INSTALL_BATCH_NAME, install_batch_text(radio, port), TEXT_MODE))
        return failure;
    // The script takes the program's mode so that its execute bits carry over; the batch file is
    // created with TEXT_MODE, which has none.
    return install_put(target / INSTALL_SCRIPT_NAME, install_script_text(radio, port), mode);
}
