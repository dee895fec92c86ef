// The FT-767GX behind the shared application's driver interface.
#pragma once

#include "cat/radio_driver.h"

RadioDriver& ft767_driver();
