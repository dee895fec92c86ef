// torva-csv: the radio programs' memory files as CSV memory lists, and back, for every radio the
// build holds.
#include <iostream>
#include <string>
#include <vector>

#include "csv/csv_command.h"
#include "models/programs.h"
#include "platform/program_info.h"

// The usage is put together at run time because its list of models comes from MODEL_PROGRAMS, so a
// radio added to that table appears in the help by itself.
int main(int argc, char** argv) {
    std::string usage =
        std::string(CSV_USAGE) +
        "Writes the extended memories of an ExMem file, or the memory channels of a SnapShot\n"
        "file, of any of the radio programs as a CSV memory list for memory-programming tools:\n"
        "by default FILE's name with .csv; - writes to the standard output. An existing output\n"
        "is kept unless --force is given. Reads such a list into the extended memories of an\n"
        "ExMem file of one radio (by default EXMEMS.EM), which keeps its other entries.\n"
        "MODEL:";
    // Each model brings its own leading blank, as in " key (radio)", which is why the text before
    // ends right at "MODEL:" and the text after begins with a line break.
    for (const ModelProgram& program : MODEL_PROGRAMS)
        usage += std::string(" ") + program.entry->key + " (" + program.entry->radio + ")";
    usage +=
        "\nExit status: 0 every row converted, 1 some rows skipped or changed (each named on the\n"
        "error output), 2 a usage error, a file refused, or a file that could not be read or\n"
        "written.\n"
        "  -h, --help   this text;  --version  the version\n"
        "See torva-csv(1).\n";
    // The text must be complete by now, since c_str() points into usage and a later append could
    // move it.
    program_info_switches(argc, argv, "torva-csv", usage.c_str());
    const std::vector<std::string> args(argv + 1, argv + argc);
    return csv_main(args, MODEL_PROGRAMS, std::cout, std::cerr);
}
