// The FT-767GX program: the shared application with the FT-767GX's model.
#include "models/ft767/ft767_model.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell_main(argc, argv, FT767_MODEL);
}
