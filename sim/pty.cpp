/*
 * Creates the pseudo-terminal pair and sets its line, and closes both ends again. The steps of
 * opening depend on each other: the slave can be opened only once the master is granted and
 * unlocked.
 */
#include "sim/pty.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace radiosim {

namespace {

// Reads errno, so call it before anything else can change it.
std::string errno_text(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::string pty_open(Pty& pty) {
    pty.master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pty.master < 0) return errno_text("posix_openpt");
    if (grantpt(pty.master) != 0 || unlockpt(pty.master) != 0) return errno_text("grantpt");
    const char* name = ptsname(pty.master);
    if (!name) return errno_text("ptsname");
    pty.path = name;
    pty.slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pty.slave < 0) return errno_text(name);
    termios tio{};
    if (tcgetattr(pty.slave, &tio) != 0) return errno_text("tcgetattr");
    cfmakeraw(&tio);
    // cfmakeraw has already chosen 8 bits without parity; CSTOPB adds the second stop bit.
    tio.c_cflag |= CSTOPB | CLOCAL | CREAD;
    cfsetispeed(&tio, B4800);
    cfsetospeed(&tio, B4800);
    if (tcsetattr(pty.slave, TCSANOW, &tio) != 0) return errno_text("tcsetattr");
    int flags = fcntl(pty.master, F_GETFL);
    if (flags < 0 || fcntl(pty.master, F_SETFL, flags | O_NONBLOCK) != 0)
        return errno_text("fcntl");
    return "";
}

void pty_close(Pty& pty) {
    if (pty.master >= 0) close(pty.master);
    if (pty.slave >= 0) close(pty.slave);
    // Resetting to -1 makes a second close harmless, as when the loop has closed the pair before
    // main does.
    pty.master = pty.slave = -1;
}

}  // namespace radiosim
