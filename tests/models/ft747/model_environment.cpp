// Every test of this program runs with the FT-747GX's model installed and its link set up, as
// its main does.
#include <gtest/gtest.h>

#include "models/ft747/ft747_model.h"

namespace {

class Ft747Environment : public testing::Environment {
public:
    void SetUp() override {
        radio_model_install(FT747_MODEL);
        radio_driver().link_init();
    }
};

const testing::Environment* const ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new Ft747Environment);

}  // namespace
