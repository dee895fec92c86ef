// torva-adif: the session log of the radio programs as an ADIF file.
#include <iostream>
#include <string>
#include <vector>

#include "adif/adif_export.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return adif_export_main(args, std::cout, std::cerr);
}
