// The FT-757GX/II program: the shared application with the FT-757GX/II's model.
#include "models/ft757ii/ft757ii_model.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell_main(argc, argv, FT757II_MODEL);
}
