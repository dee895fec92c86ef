// The FT-757GX program: the shared application with the FT-757GX's model.
#include "models/ft757/ft757_model.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell_main(argc, argv, FT757_MODEL);
}
