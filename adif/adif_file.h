// An ADIF 3 file (the .adi form): a header, then each record's fields as <NAME:length>value and
// <EOR>. Lengths count bytes.
#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "adif/adif_record.h"

constexpr const char* ADIF_PROGRAM_ID = "torva-adif";

// The file with ADIF_VER 3.1.4, PROGRAMID and CREATED_TIMESTAMP created ("YYYYMMDD HHMMSS").
std::string adif_file_text(std::span<const AdifRecord> records, std::string_view created);
// The time as CREATED_TIMESTAMP wants it, in UTC.
std::string adif_timestamp(std::time_t time);
