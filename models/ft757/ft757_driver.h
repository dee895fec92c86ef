// The FT-757GX behind the shared application's driver interface.
#pragma once

#include "cat/radio_driver.h"

RadioDriver& ft757_driver();
