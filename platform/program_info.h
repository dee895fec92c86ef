// The switches every program takes on its own, before any of its own: --help (or -h) prints the
// usage on standard output, --version the program's name and version; either ends the program
// with status 0 without touching the terminal. Anything else returns.
#pragma once

void program_info_switches(int argc, char* const* argv, const char* name, const char* usage);

// The release, as the build sets it.
const char* program_version();
