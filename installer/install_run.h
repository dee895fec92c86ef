// The installer: asks for a destination, one of the radio programs and a port, copies that
// program into the destination and writes TORVA.BAT and the script `torva` there, which start it
// on the port. The exit status: 0 done or left, 1 a failure (reported on the error output).
#pragma once

#include "installer/install_models.h"

// argv[0] names the program in its messages; --help, -h and --version alone are answered first.
int install_run(int argc, char** argv, const InstallModels& models);
