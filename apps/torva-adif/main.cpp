// torva-adif: the session log of the radio programs as an ADIF file.
#include <iostream>
#include <string>
#include <vector>

#include "adif/adif_export.h"
#include "adif/adif_mode.h"
#include "models/registry.h"
#include "platform/program_info.h"

namespace {

// The defaults and exit statuses named here are those of adif_export_main and its ADIF_EXIT
// constants, so a change there has to be repeated in this text.
constexpr char USAGE[] =
    "usage: torva-adif [--force] [SESSION.LOG [OUT.adi | -]]\n"
    "Writes the contacts of a session log of the radio programs as an ADIF file: by default\n"
    "SESSION.LOG into SESSION.adi beside it; - writes to the standard output. An existing\n"
    "output is kept unless --force is given.\n"
    "Exit status: 0 all records written, 1 some skipped (each named on the error output),\n"
    "2 a usage error or a file that could not be read or written.\n"
    "  -h, --help   this text;  --version  the version\n"
    "See torva-adif(1).\n";

}  // namespace

int main(int argc, char** argv) {
    program_info_switches(argc, argv, "torva-adif", USAGE);
    // Has to precede the export: with no radios installed adif_mode_of finds nothing, and the
    // records would get notes in place of MODE and SUBMODE.
    adif_radios_install(MODEL_REGISTRY);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return adif_export_main(args, std::cout, std::cerr);
}
