/*
 * Answers a lone --help, -h or --version and ends the program; with any other arguments it returns
 * to the caller.
 */
#include "platform/program_info.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void program_info_switches(int argc, char* const* argv, const char* name, const char* usage) {
    if (argc != 2) return;
    const char* arg = argv[1];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
        std::fputs(usage, stdout);
    } else if (std::strcmp(arg, "--version") == 0) {
        std::printf("%s %s\n", name, program_version());
    } else {
        return;
    }
    // Output that cannot be flushed, as on a full disk, gives status 1.
    std::exit(std::fflush(stdout) == 0 ? 0 : 1);
}

const char* program_version() {
    return TORVA_VERSION;
}
