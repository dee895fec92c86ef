// The FT-747GX program: the shared application with the FT-747GX's model.
#include "models/ft747/ft747_model.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell_main(argc, argv, FT747_MODEL);
}
