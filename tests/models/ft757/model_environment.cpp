// Every test of this program runs with the FT-757GX's model installed and its link set up, as
// its main does.
#include <gtest/gtest.h>

#include "models/ft757/ft757_model.h"

namespace {

class Ft757Environment : public testing::Environment {
public:
    void SetUp() override {
        radio_model_install(FT757_MODEL);
        radio_driver().link_init();
    }
};

const testing::Environment* const ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new Ft757Environment);

}  // namespace
