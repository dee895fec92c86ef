// The rig-control text protocol of network clients (digital-mode programs, loggers): one
// command line in, its reply out. Reads come from the radio image, read again when it is older
// than the link can bear to refresh; sets go to the radio at once, and the frames show them.
#pragma once

#include <string>
#include <string_view>

struct RigReply {
    std::string text;    // what goes back, every line ended by '\n'
    bool close = false;  // the client asked to close
};

RigReply rig_command(std::string_view line);
