// Every test of this program runs with the FT-980's model installed and its link set up, as its
// main does.
#include <gtest/gtest.h>

#include "models/ft980/ft980_model.h"

namespace {

class Ft980Environment : public testing::Environment {
public:
    void SetUp() override {
        radio_model_install(FT980_MODEL);
        radio_driver().link_init();
    }
};

const testing::Environment* const ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new Ft980Environment);

}  // namespace
