// The ADIF tests read the logs of every radio the build holds, as torva-adif does.
#include <gtest/gtest.h>

#include "adif/adif_mode.h"
#include "models/registry.h"

namespace {

class RadiosEnvironment : public testing::Environment {
public:
    void SetUp() override { adif_radios_install(MODEL_REGISTRY); }
};

const testing::Environment* const ENVIRONMENT =
    testing::AddGlobalTestEnvironment(new RadiosEnvironment);

}  // namespace
