// The rig-control text protocol of network clients (digital-mode programs, loggers): one
// command line in, its reply out. Reads are answered at once from the program's copy of the
// radio; sets are radio jobs, checked against the model before any traffic and answered true
// only when the radio took the change.
#pragma once

#include <string>
#include <string_view>

struct RigReply {
    std::string text;    // what goes back, every line ended by '\n'
    bool close = false;  // the client asked to close
};

// Whether the line asks for a change on the radio, which only rig_command's caller may allow.
bool rig_line_sets(std::string_view line);
// The reply to the line; a set runs as a radio job, so it is called for one only while the
// radio is free for a client.
RigReply rig_command(std::string_view line);
// The reply to a set while the radio belongs to the operator: refused at once, nothing sent.
RigReply rig_busy(std::string_view line);

// A read of the radio is due: a client asked since the last one, and the copy is older than
// the link can bear to refresh.
bool rig_refresh_due();
// The radio's status read afresh into the copy, as a job of its own, and the frames shown
// beneath any open pull-down; a key arriving stops it before the next block goes out.
void rig_refresh();
// Forgets when the copy was read (a new run, tests).
void rig_refresh_reset();
