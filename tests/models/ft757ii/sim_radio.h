// Test fixture: the FT-757GX/II driver talking to radiosim ft757ii.
#pragma once

#include "models/ft757ii/ft757ii_image.h"
#include "tests/status_link_fixture.h"

class Ft757iiSimRadio : public StatusLinkSimRadio {
protected:
    Ft757iiSimRadio()
        : StatusLinkSimRadio("ft757ii", [] {
              ft757ii_driver().link_init();
              ft757ii_image = {};
          }) {}
};
