// The FT-980 program: the shared application with the FT-980's driver.
#include "models/ft980/ft980_driver.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    radio_driver_install(ft980_driver());
    return shell_main(argc, argv);
}
