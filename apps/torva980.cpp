// TORVA980: the shared application bound to the FT-980 model at link time.
#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell_main(argc, argv);
}
