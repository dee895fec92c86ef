// The FT-757GX/II behind the shared application's driver interface.
#pragma once

#include "cat/radio_driver.h"

RadioDriver& ft757ii_driver();
