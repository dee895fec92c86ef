// Test fixture: the FT-980 driver talking to radiosim ft980.
#pragma once

#include "models/ft980/ft980_image.h"
#include "models/ft980/ft980_operations.h"
#include "tests/echo_link_fixture.h"

class SimRadio : public EchoLinkSimRadio {
protected:
    SimRadio()
        : EchoLinkSimRadio("ft980", [] {
              radio_driver_init();
              radio_image = {};
          }, radio_read_status) {}
};
