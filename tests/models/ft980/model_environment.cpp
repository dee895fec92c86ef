// Every test of this program runs with the FT-980's driver installed, as its main does.
#include <gtest/gtest.h>

#include "models/ft980/ft980_driver.h"

namespace {

class Ft980Environment : public testing::Environment {
public:
    void SetUp() override { radio_driver_install(ft980_driver()); }
};

const testing::Environment* const ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new Ft980Environment);

}  // namespace
