// Every test of this program runs with the FT-747GX's driver installed and its link set up.
#include <gtest/gtest.h>

#include "cat/radio_driver.h"
#include "models/ft747/ft747_driver.h"

namespace {

class Ft747Environment : public testing::Environment {
public:
    void SetUp() override {
        radio_driver_install(ft747_driver());
        radio_driver().link_init();
    }
};

const testing::Environment* const ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new Ft747Environment);

}  // namespace
