// Test fixture: the FT-980 driver talking to radiosim ft980.
#pragma once

#include "models/ft980/ft980_driver.h"
#include "models/ft980/ft980_image.h"
#include "tests/echo_link_fixture.h"

class SimRadio : public EchoLinkSimRadio {
protected:
    SimRadio()
        : EchoLinkSimRadio("ft980", [] {
              ft980_driver().link_init();
              radio_image = {};
          }, [] { return ft980_driver().read_status(); }) {}
};
