// install: the installer with the five radio programs, the FT-767GX's chosen at first.
#include "installer/install_run.h"

namespace {

const char* const NAMES[] = {"FT-747GX", "FT-757GX", "FT-757GX/II", "FT-767GX", "FT-980", nullptr};
const char* const PROGRAMS[] = {"TORVA747", "TORVA757", "TORVAMK2", "TORVA767", "TORVA980"};
constexpr int FT767GX = 3;

}  // namespace

int main(int argc, char** argv) {
    return install_run(argc, argv, {NAMES, PROGRAMS, FT767GX});
}
