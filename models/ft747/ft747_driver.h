// The FT-747GX behind the shared application's driver interface.
#pragma once

#include "cat/radio_driver.h"

RadioDriver& ft747_driver();
