// The FT-980 program: the shared application, bound to this model at link time.
#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell_main(argc, argv);
}
