// The closing lines after a successful installation.
#pragma once

#include <cstdio>

// What was installed where and how to start it: in the DOS words of TORVA.BAT, then on this
// system with the script `torva`.
void install_report(std::FILE* out);
