// Test fixture: the FT-767GX driver talking to radiosim ft767.
#pragma once

#include "models/ft767/ft767_driver.h"
#include "models/ft767/ft767_image.h"
#include "tests/echo_link_fixture.h"

class Ft767SimRadio : public EchoLinkSimRadio {
protected:
    Ft767SimRadio()
        : EchoLinkSimRadio("ft767", [] {
              ft767_driver().link_init();
              ft767_image = {};
              ft767_installed_modules = 0;
          }, [] { return ft767_driver().read_status(); }) {}
};
