// The FT-980 program: the shared application with the FT-980's model.
#include "models/ft980/ft980_model.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell_main(argc, argv, FT980_MODEL);
}
