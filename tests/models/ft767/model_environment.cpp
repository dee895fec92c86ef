// Every test of this program runs with the FT-767GX's model installed and its link set up, as
// its main does.
#include <gtest/gtest.h>

#include "models/ft767/ft767_model.h"

namespace {

class Ft767Environment : public testing::Environment {
public:
    void SetUp() override {
        radio_model_install(FT767_MODEL);
        radio_driver().link_init();
    }
};

const testing::Environment* const ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new Ft767Environment);

}  // namespace
