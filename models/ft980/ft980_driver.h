// The FT-980 behind the shared application's driver interface.
#pragma once

#include "cat/radio_driver.h"

RadioDriver& ft980_driver();
