// The command torva-adif [--force] [SESSION.LOG [OUT.adi | -]]: the session log (SESSION.LOG in
// the current directory unless named) as an ADIF file, by default beside it under its name with
// the extension .adi, or on the standard output for "-". The log is only read; the file is written
// under a temporary name and renamed into place, so it is never left half-written. An existing
// output file is kept unless --force is among the arguments.
#pragma once

#include <ostream>
#include <span>
#include <string>

constexpr int ADIF_EXIT_DONE = 0;     // every record converted
constexpr int ADIF_EXIT_SKIPPED = 1;  // some records skipped, each reported; the rest written
constexpr int ADIF_EXIT_FAILED = 2;   // a usage error, an existing output kept, or a file that
                                      // could not be read or written

// args without the program's name; out takes the file for "-", err the reports, one a line:
// LOG:LINE: reason for a record skipped, FILE: the system's error text for a failure, and
// "torva-adif: FILE exists; nothing written (--force replaces it)" for an output kept.
int adif_export_main(std::span<const std::string> args, std::ostream& out, std::ostream& err);
