// The command torva-csv, between the radio programs' memory files and the CSV memory lists of
// memory-programming tools:
//   torva-csv export [--force] FILE [OUT.csv | -]   (csv_export.h; OUT.csv: FILE's name with .csv)
//   torva-csv import IN.csv --model MODEL [OUT]     (csv_import.h; OUT: EXMEMS.EM)
// MODEL is a radio's name in the registry (radiosim's: ft980, ...). Options may stand anywhere
// after the command word.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "shell/model_program.h"

// The usage lines, as a usage error reports them.
extern const char* const CSV_USAGE;

// args without the program's name; out takes an export to "-", err the reports (csv_exit.h).
int csv_main(std::span<const std::string> args, std::span<const ModelProgram> programs,
             std::ostream& out, std::ostream& err);
