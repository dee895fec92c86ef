// The simulated radio's end of the line: a pseudo-terminal master, with its slave held open.
#pragma once

#include <string>

namespace radiosim {

struct Pty {
    int master = -1;  // non-blocking
    int slave = -1;   // kept open so the device stays while clients come and go
    std::string path;
};

// Opens a raw pseudo-terminal set to 4800 baud 8N2. Returns an empty string or the error text.
std::string pty_open(Pty& pty);
void pty_close(Pty& pty);

}  // namespace radiosim
