// torva-csv import: a CSV memory list into an ExMem file of one radio. Each row goes to the
// extended memory of its Location (0 to 99); the other entries are the output's own where it
// exists, otherwise the model's start values. A row the model cannot hold is reported with its
// line and skipped; a text that is no such memory list is refused whole, and the output is then
// not touched. The output is written under a temporary name and renamed into place.
#pragma once

#include <ostream>
#include <string>

#include "shell/model_program.h"

int csv_import(const ModelProgram& program, const std::string& input, const std::string& output,
               std::ostream& err);
