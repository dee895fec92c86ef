// torva-csv export: an ExMem or SnapShot file of any of the build's radios, known by its header,
// as a CSV memory list: the 100 extended memories at locations 0 to 99, or the SnapShot's memory
// channels numbered as the frames number them. "-" as the output is the standard output; an
// output file that exists is kept unless force.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "shell/model_program.h"

int csv_export(std::span<const ModelProgram> programs, const std::string& file,
               const std::string& output, bool force, std::ostream& out, std::ostream& err);
