// Every test of this program runs with the FT-757GX/II's model installed and its link set up, as
// its main does.
#include <gtest/gtest.h>

#include "models/ft757ii/ft757ii_model.h"

namespace {

class Ft757iiEnvironment : public testing::Environment {
public:
    void SetUp() override {
        radio_model_install(FT757II_MODEL);
        radio_driver().link_init();
    }
};

const testing::Environment* const ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new Ft757iiEnvironment);

}  // namespace
